# Thin wrapper around CMake; every target first installs missing Debian packages.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

# The program reads its panel texts from its working directory.
run: build
	@cd texts && $(abspath $(BUILD_DIR))/app/cista-mzda

# The window after one calculation with the default inputs, rendered headless for the README.
screenshot: build
	@mkdir -p docs
	@cd texts && QT_QPA_PLATFORM=offscreen $(abspath $(BUILD_DIR))/app/cista-mzda-screenshot ../docs/screenshot.png

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

bench: build
	@$(BUILD_DIR)/bench/wage_bench
	@if [ -x $(BUILD_DIR)/bench/wage_bench_soft ]; then \
	    $(BUILD_DIR)/bench/wage_bench_soft --benchmark_filter=CalculateWage; fi
	@$(BUILD_DIR)/bench/startup_bench

clean:
	@rm -rf $(BUILD_DIR)

# A Debian package of the installed program (cista-mzda_<version>_<arch>.deb in the build folder).
.PHONY: package
package: build
	@cmake --build $(BUILD_DIR) --target package

# Hardening: the tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the libFuzzer
# targets (clang), and the static checks. See docs/testing.md.
.PHONY: sanitize fuzz lint
JOBS ?= 2
SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
NO_BENCH = -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

# The real-desktop layer (label e2e) times the credit line's ticks, which tests running side by
# side under the sanitizers' slowdown would blur; it runs in make test.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) $(NO_BENCH) \
	    -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j$(JOBS) -LE e2e

fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) $(NO_BENCH) -DFUZZING=ON \
	    -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
	    >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzzers
	@tests/fuzz/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

lint: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)
	@./scripts/lint $(BUILD_DIR) $(JOBS)

# The calculation core and its tests (no Qt) cross-built for 64-bit ARM (arm64) and 32-bit ARM
# (armhf) with Debian's cross compilers and run under qemu-user through ctest. See "Other
# architectures" in docs/testing.md.
.PHONY: test-cross test-cross-arm64 test-cross-armhf
# Both run even when the first fails (-k), so one report covers both architectures.
test-cross:
	@$(MAKE) --no-print-directory -k test-cross-arm64 test-cross-armhf
test-cross-arm64: CROSS_TRIPLET = aarch64-linux-gnu
test-cross-armhf: CROSS_TRIPLET = arm-linux-gnueabihf
test-cross-arm64 test-cross-armhf: test-cross-%: deps
	@cmake -S tests/cross -B build-cross-$* $(CMAKE_FLAGS) \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/$(CROSS_TRIPLET).cmake >/dev/null
	@cmake --build build-cross-$* -j$(JOBS)
	@cd build-cross-$* && ctest --output-on-failure -j$(JOBS)
