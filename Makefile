# Kestrany: the two commands a player or packager needs.
#   make play   installs what is missing, builds the game and its data, starts the launcher
#   make test   the same set-up, then the whole test suite under a virtual X server
BUILD ?= build
JOBS  ?= $(shell nproc)
ARGS  ?=

.PHONY: all deps configure build play test clean

all: build

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/kestrany $(ARGS)

test: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
		ctest --output-on-failure -j 1 --timeout 600

clean:
	rm -rf $(BUILD)
