# Thin wrapper over the CMake presets. `make run` and `make test` work on a new machine.
JOBS ?= $(shell nproc)

.PHONY: deps release asan debug run test bench clean format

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

run: release
	scripts/run-game build/release/playhouse $(ARGS)

test: release asan
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: release
	scripts/run-benchmarks build/release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
