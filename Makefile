# Thin wrapper over the CMake presets. `make run` and `make test` work on a new machine.
JOBS ?= $(shell nproc)

.PHONY: deps release asan debug fuzz-build run test bench fuzz clean format package

deps:
	scripts/install-deps

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

debug: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

# The parsers' libFuzzer harnesses (clang); `make test` runs each for a few seconds.
fuzz-build: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

run: release
	scripts/run-game build/release/playhouse $(ARGS)

test: release asan fuzz-build
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

# The Debian package (CPack) in build/release: playhouse_VERSION_ARCH.deb.
package: release
	cmake --build --preset release --target package

bench: release
	scripts/run-benchmarks build/release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Each harness for FUZZ_SECONDS (60), new inputs in build/fuzz/new-corpus/NAME; a crash leaves its
# input in build/fuzz/findings. Inputs worth keeping go to tests/fuzz/corpus/NAME by hand.
FUZZ_SECONDS ?= 60
fuzz: fuzz-build
	scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
