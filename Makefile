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
# Builds the client alone (no test, no benchmark), then runs it on the
# project's res/ (found beside the executable). With a display the client
# opens its window; without one it draws 90 frames headless and leaves a
# screenshot, instead of running unseen forever. RUN_ARGS come last, so they
# can change any of these.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD_DIR)/app/quorvel $(RUN_ARGS); \
	else \
	  echo "run: no display, drawing 90 frames headless into $(BUILD_DIR)/screenshot.png"; \
	  ./$(BUILD_DIR)/app/quorvel --headless --frames 90 --screenshot $(BUILD_DIR)/screenshot.png $(RUN_ARGS); \
	fi
# --- end of make run -------------------------------------------------------

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

clean:
	rm -rf $(BUILD_DIR)
