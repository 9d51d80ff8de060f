# Short cuts over CMake. Each target first sets up whatever the machine lacks.
JOBS ?= $(shell nproc)
SOURCES = $(shell find include src tests examples bench -name '*.h' -o -name '*.c' -o -name '*.cpp' 2>/dev/null)

.PHONY: all setup release checked test bench package screenshot demo format check-format tidy clean

all: release

setup:
	@tools/setup

release checked: setup
	@test -e build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@

test: release checked
	ctest --preset release -j $(JOBS)
	ctest --preset checked -j $(JOBS)

# Prints how costs grow with the size of the input, and what the skin costs, in the build that ships. Nothing here
# passes or fails.
bench: release
	cmake --build --preset release --target bench

package: release
	cmake --build --preset release --target package

screenshot: release
	@tools/screenshot

demo: release
	@tools/demo

format: setup
	@clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES) || { echo "Run 'make format'." >&2; exit 1; }

tidy: setup
	@cmake --preset release >/dev/null
	@JOBS=$(JOBS) tools/tidy '$(ONLY)'

clean:
	rm -rf build
