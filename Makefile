# Two commands: `make run` and `make test`. Both install what is missing,
# configure and build first.
JOBS ?= $(shell nproc)

# Objects compiled in one checkout are reused by any other on the machine
# (a fresh CI clone, a second work tree): paths are hashed relative to here.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

# CI builds one clang tree with ASan and UBSan for the tests and the fuzz
# targets alike (the libraries also carry libFuzzer's hooks), the libraries
# at -O2, test support and fuzz targets at -O1, the tests' own sources and
# the benchmarks (built there, never run, and without the sanitizers) at
# -O0, line tables for debug information, precompiled GoogleTest headers,
# test sources in batches twice the size of build/'s, the libraries' sources
# in batches of their folder (cmake/LibraryUnity.cmake), linked by lld on one
# thread a link; its ThreadSanitizer tree at -O0. docs/build.md has what
# each costs.
QV_CI_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
              -DQV_DEBUG_INFO=lines -DQV_TEST_OPT=-O1 -DQV_TEST_SOURCE_OPT=-O0 -DQV_BENCH_OPT=-O0 -DQV_PCH=ON -DQV_LLD=ON -DQV_LLD_THREADS=1 -DQV_TEST_NO_PIE=ON \
              -DQV_TEST_PER_SUITE=ON -DQV_TEST_UNITY_SIZE=16 -DQV_TEST_UNITY_DEAR_SIZE=8 -DQV_LIB_UNITY=ON -DQV_TEST_FORK=ON
ifeq ($(CI),true)
BUILD_DIR ?= build-ci
CMAKE_FLAGS ?= $(QV_CI_FLAGS) -DQV_FUZZ=ON -DQV_BENCH_UNSANITIZED=ON
FUZZ_BUILD_DIR ?= $(BUILD_DIR)
TSAN_FLAGS ?= $(QV_CI_FLAGS) -DQV_TSAN_OPT=-O0
# Objects built with a precompiled header are cached too.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
else
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

RUN_ARGS ?=

.PHONY: all deps configure build run test screens clean print-flags

all: build

deps:
	@bash scripts/install-deps.sh

# A tree configured by hand with another generator is kept as it is (cmake
# refuses a second generator over its cache): it is configured again with its
# own, which costs a second or two each time.
$(BUILD_DIR)/build.ninja:
	@if [ -f $(BUILD_DIR)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(BUILD_DIR)/CMakeCache.txt; then \
	  echo "configure: $(BUILD_DIR) keeps the generator it was configured with"; \
	  cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS); \
	else \
	  cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); \
	fi

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# --- make run -------------------------------------------------------------
# Builds the client alone (no test, no benchmark) and the sample content of
# res/, starts the stand-in game server and account service of the sample
# world on loopback (tools/run.sh; both stop when the client exits), then
# runs the client on the project's res/ (found beside the executable). With
# a display the client opens its window; without one it draws 90 frames
# headless and leaves a screenshot, instead of running unseen forever.
# RUN_ARGS come last, so they can change any of these.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  bash tools/run.sh ./$(BUILD_DIR)/app/quorvel $(RUN_ARGS); \
	else \
	  echo "run: no display, drawing 90 frames headless into $(BUILD_DIR)/screenshot.png"; \
	  bash tools/run.sh ./$(BUILD_DIR)/app/quorvel --headless --frames 90 --screenshot $(BUILD_DIR)/screenshot.png $(RUN_ARGS); \
	fi
# --- end of make run -------------------------------------------------------

# The sanitizer options reach every test and the programs the tests start
# from here: the discovered tests keep only the first variable of a list.
TEST_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Tests at once (default: as many as build jobs). The run tests wait on
# their stand-ins and timers most of their time, so CI runs twice as many
# tests as it has cores.
TEST_JOBS ?= $(JOBS)

test: build
	cd $(BUILD_DIR) && $(TEST_ENV) ctest --output-on-failure -j $(TEST_JOBS) --timeout 600

# The play-through's reference pictures (tests/fixtures/screens/), written
# again on purpose from what the client draws now by every chapter (every
# run test, side by side; the one that proves a changed screen fails is left
# out), and the contact sheet of them all (build/screens.png, copied to
# docs/screens.png for the README). Look at the sheet before committing the
# references.
screens: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target test_run
	rm -f tests/fixtures/screens/*.png $(BUILD_DIR)/screens.png
	cd $(BUILD_DIR) && $(TEST_ENV) QV_SCREENS_UPDATE=1 QV_SCREENS_SHEET=$(CURDIR)/$(BUILD_DIR)/screens.png \
	  ctest -L '^test_run$$' -E 'AChangedLabelColour' -j $(JOBS) --output-on-failure --timeout 1500
	cp $(BUILD_DIR)/screens.png docs/screens.png
	@echo "screens: references in tests/fixtures/screens/, contact sheet $(BUILD_DIR)/screens.png"

clean:
	rm -rf $(BUILD_DIR)

# The configure flags of this build and of its ThreadSanitizer build, one a
# line (scripts/ci-cost.sh builds with the same).
print-flags:
	@echo '$(CMAKE_FLAGS)'
	@echo '$(TSAN_FLAGS)'

# --- Fuzzing (tests/fuzz/) and ThreadSanitizer -----------------------------
# `make fuzz` builds every libFuzzer target with clang in $(FUZZ_BUILD_DIR);
# `make fuzz-run SECONDS=N` runs each for N seconds from its seed corpus and
# its kept inputs and prints a table (target, exec/s, coverage, result); a
# crash, leak or hang fails it and leaves the input under
# $(FUZZ_BUILD_DIR)/fuzz-artifacts/. `make fuzz-run FUZZ_TOTAL=S` gives the
# whole run S seconds instead, shared out over however many targets there
# are (tests/fuzz/run-all.sh).
# `make tsan` builds the thread tests with ThreadSanitizer and runs them.
# With CI=true the fuzz targets come from the CI tree itself.
FUZZ_BUILD_DIR ?= build-fuzz
TSAN_BUILD_DIR ?= build-tsan
TSAN_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SECONDS ?= 60
FUZZ_TOTAL ?=
# Targets run at once by fuzz-run (each takes one core).
FUZZ_PARALLEL ?= 1

.PHONY: fuzz fuzz-run fuzz-seeds tsan

ifneq ($(FUZZ_BUILD_DIR),$(BUILD_DIR))
$(FUZZ_BUILD_DIR)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_BUILD_BENCH=OFF
endif

fuzz: deps $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_all

fuzz-run: fuzz
	@FUZZ_PARALLEL=$(FUZZ_PARALLEL) FUZZ_TOTAL=$(FUZZ_TOTAL) bash tests/fuzz/run-all.sh $(FUZZ_BUILD_DIR) $(SECONDS)

# Rewrites tests/fuzz/corpus/ from the fixtures and the test writers.
fuzz-seeds: build
	./$(BUILD_DIR)/tests/fuzz/fuzz_make_seeds tests/fuzz/corpus

$(TSAN_BUILD_DIR)/build.ninja:
	cmake -S . -B $(TSAN_BUILD_DIR) -G Ninja $(TSAN_FLAGS) -DQV_TSAN=ON -DQV_BUILD_BENCH=OFF

# With a built tree beside it (the CI tree: `make tsan` after `make build`
# with CI=true) only the library sources the thread tests link are compiled;
# should that list fall short, the libraries are built whole.
TSAN_LINKED_FROM ?= $(if $(filter true,$(CI)),$(BUILD_DIR))
tsan: deps $(TSAN_BUILD_DIR)/build.ninja
	@if [ -n "$(TSAN_LINKED_FROM)" ] && [ -f "$(TSAN_LINKED_FROM)/thread-tests.txt" ]; then \
	  python3 scripts/thread-test-sources.py $(TSAN_LINKED_FROM) $(TSAN_BUILD_DIR)/linked-sources.txt && \
	  cmake $(TSAN_BUILD_DIR) -DQV_TSAN_LINKED=$(CURDIR)/$(TSAN_BUILD_DIR)/linked-sources.txt >/dev/null; \
	fi
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target test_threads || { \
	  echo "tsan: the thread tests did not build from the sources they linked; building the libraries whole"; \
	  cmake $(TSAN_BUILD_DIR) -DQV_TSAN_LINKED= >/dev/null && \
	  cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target test_threads; }
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
