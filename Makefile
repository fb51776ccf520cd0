# Kestrany: the two commands a player or packager needs.
#   make play   installs what is missing, builds the game and its data, starts the launcher
#   make test   the same set-up, then the whole test suite under a virtual X server
#   make sanitize  the whole suite built with the address and undefined-behaviour sanitizers
#               (in build-sanitize; slow: about ten times the time of make test)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS  ?= $(shell nproc)
ARGS  ?=

.PHONY: all deps configure build play test sanitize clean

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

# The data generator runs at build time without leak checks: its fonts come through fontconfig,
# whose caches live until exit. The suite then runs with leak checks on (cmake/Sanitize.cmake).
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANY_SANITIZE=ON > /dev/null
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
		ctest --output-on-failure -j 1 --timeout 1800

clean:
	rm -rf $(BUILD)
