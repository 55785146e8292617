# Two commands: `make run` and `make test`. Both install what is missing,
# configure and build first.
JOBS ?= $(shell nproc)

# Objects compiled in one checkout are reused by any other on the machine
# (a fresh CI clone, a second work tree): paths are hashed relative to here.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

ifeq ($(CI),true)
BUILD_DIR ?= build-ci
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON
else
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

RUN_ARGS ?=

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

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

test: build
	cd $(BUILD_DIR) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600 --repeat until-pass:2

clean:
	rm -rf $(BUILD_DIR)

# --- Fuzzing (tests/fuzz/) and ThreadSanitizer -----------------------------
# `make fuzz` builds every libFuzzer target with clang in $(FUZZ_BUILD_DIR);
# `make fuzz-run SECONDS=N` runs each for N seconds from its seed corpus and
# prints a table (target, exec/s, coverage, result); a crash, leak or hang
# fails it and leaves the input under $(FUZZ_BUILD_DIR)/fuzz-artifacts/.
# `make tsan` builds the thread tests with ThreadSanitizer and runs them.
FUZZ_BUILD_DIR ?= build-fuzz
TSAN_BUILD_DIR ?= build-tsan
SECONDS ?= 60
# Targets run at once by fuzz-run (each takes one core).
FUZZ_PARALLEL ?= 1

.PHONY: fuzz fuzz-run fuzz-seeds tsan

$(FUZZ_BUILD_DIR)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_BUILD_BENCH=OFF

fuzz: deps $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_all

fuzz-run: fuzz
	@FUZZ_PARALLEL=$(FUZZ_PARALLEL) bash tests/fuzz/run-all.sh $(FUZZ_BUILD_DIR) $(SECONDS)

# Rewrites tests/fuzz/corpus/ from the fixtures and the test writers.
fuzz-seeds: build
	./$(BUILD_DIR)/tests/fuzz/fuzz_make_seeds tests/fuzz/corpus

$(TSAN_BUILD_DIR)/build.ninja:
	cmake -S . -B $(TSAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TSAN=ON -DQV_BUILD_BENCH=OFF

tsan: deps $(TSAN_BUILD_DIR)/build.ninja
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target test_threads
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
