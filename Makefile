# Thin wrapper around CMake; every target first installs missing Debian packages.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Every build compiles through ccache, which scripts/install-deps installs; its cache lies outside
# the checkout (~/.cache/ccache, or $CCACHE_DIR). Paths below the base folder are hashed relative
# to the build folder, so another clone of the same sources finds the same entries.
LAUNCHER ?= -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(LAUNCHER) >/dev/null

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
sanitize: sanitize-configure
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j$(JOBS) -LE e2e

.PHONY: sanitize-configure soak
sanitize-configure: deps
	@cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) $(LAUNCHER) $(NO_BENCH) \
	    -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" >/dev/null

# A seeded random walk over the sanitizer build's window on a desktop of its own (see "Soak test"
# in docs/testing.md). SOAK_SECONDS=<seconds> sets its length (the default is soak.py's own),
# SOAK_SEED=<the seed it printed> replays a run; make passes both on.
soak: sanitize-configure
	@cmake --build $(SANITIZE_DIR) -j$(JOBS) --target cista-mzda window_facts
	@CISTA_MZDA_WINDOW_FACTS=$(SANITIZE_DIR)/window_facts.json /usr/bin/python3 -B tests/soak/soak.py \
	    $(SANITIZE_DIR)/app/cista-mzda texts

fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) $(LAUNCHER) $(NO_BENCH) -DFUZZING=ON \
	    -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
	    >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzzers
	@tests/fuzz/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# clang-tidy reads the web page's C++ through the web build's compile commands (configured only:
# nothing there is generated), and the JavaScript linter comes from web/package-lock.json.
lint: deps deps-web web-npm
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(LAUNCHER) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)
	@$(EMSCRIPTEN_ENV) emcmake cmake -S web -B $(WEB_DIR) $(WEB_CMAKE_FLAGS) \
	    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@./scripts/lint $(BUILD_DIR) $(JOBS) $(WEB_DIR)

# The whole program cross-built for 64-bit ARM (arm64) and 32-bit ARM (armhf) in a Debian 12
# build root (made once with debootstrap and cached in /var/cache/cista-mzda), packed, and tested
# under qemu-user. See docs/arm.md.
.PHONY: deps-arm package-arm64 package-armhf test-arm64 test-armhf
deps-arm:
	@./scripts/install-deps arm

package-arm64 package-armhf: package-%: deps-arm
	@JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS) $(LAUNCHER)" ./scripts/arm $* package

# The e2e layer runs on this machine's desktop tools against the ARM program.
test-arm64 test-armhf: test-%: deps deps-arm
	@JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS) $(LAUNCHER)" ./scripts/arm $* test

# 64-bit Windows: Qt built here from Debian's source (once, into a cache outside the checkout),
# the program cross-built with MinGW-w64, an NSIS installer and a zip; the tests run under Wine.
# See docs/windows.md.
.PHONY: deps-windows windows test-windows
WINDOWS_DIR ?= build-windows
# The installer's name holds the version, which CMake writes into the build folder.
WINDOWS_SETUP = $(WINDOWS_DIR)/cista-mzda-$$(cat $(WINDOWS_DIR)/windows-package/version)-win64-setup.exe
# The build machine's Qt tools and their CMake files, as the ARM toolchains find them.
HOST_MULTIARCH = $(shell dpkg-architecture -qDEB_BUILD_MULTIARCH)

deps-windows:
	@./scripts/install-deps windows

windows: deps-windows
	@qt=$$(JOBS=$(JOBS) ./scripts/build-qt-windows) && \
	    cmake -S . -B $(WINDOWS_DIR) $(CMAKE_FLAGS) $(LAUNCHER) \
	        -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	        -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/x86_64-w64-mingw32.cmake \
	        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(HOST_MULTIARCH)/cmake \
	        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
	@cmake --build $(WINDOWS_DIR) -j$(JOBS)
	@./scripts/pack-windows $(WINDOWS_DIR)

# The installer check goes by the window's facts, which the desktop build writes (the Windows
# build cannot run its programs here); it is built first where it is missing.
test-windows: windows
	@./tests/windows/run-tests $(WINDOWS_DIR) $$(./scripts/build-qt-windows)
	@test -f $(BUILD_DIR)/window_facts.json || $(MAKE) --no-print-directory build
	@CISTA_MZDA_WINDOW_FACTS=$(abspath $(BUILD_DIR))/window_facts.json \
	    /usr/bin/python3 -B tests/windows/installer_check.py $(WINDOWS_SETUP)

# The calculator as a web page (web/): the C++ compiled to WebAssembly with Debian's Emscripten,
# the static site in build-web/site/ and cista-mzda-<version>-web.zip beside it. Emscripten's
# own tools find Debian's node modules through NODE_PATH. See docs/web.md.
.PHONY: deps-web web serve-web test-web bench-web web-screenshots web-npm soak-web
WEB_DIR ?= build-web
WEB_CMAKE_FLAGS ?= -G Ninja
WEB_PORT ?= 8024
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

deps-web:
	@./scripts/install-deps web

web: deps-web
	@$(EMSCRIPTEN_ENV) emcmake cmake -S web -B $(WEB_DIR) $(WEB_CMAKE_FLAGS) >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j$(JOBS) --target site
	@zip=cista-mzda-$$(cat $(WEB_DIR)/version)-web.zip && rm -f $(WEB_DIR)/$$zip && \
	    (cd $(WEB_DIR)/site && zip -qrX ../$$zip .) && \
	    echo "The page is in $(WEB_DIR)/site/, packed in $(WEB_DIR)/$$zip"

serve-web: web
	@echo "Serving $(WEB_DIR)/site/ until Ctrl+C:"
	@node web/tools/serve.mjs $(WEB_DIR)/site $(WEB_PORT)

# Playwright, axe-core and ESLint at the versions web/package-lock.json pins; installed again only
# when the lock file is newer than the last installation (npm ci writes node_modules' own copy).
web-npm: web/node_modules/.package-lock.json

web/node_modules/.package-lock.json: web/package-lock.json
	@cd web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The C++ suites under node (one process per program), the server under bad requests, the soak's
# heap rule, the page in headless chromium, then what a screen reader says of the page (Orca and
# chromium on a desktop of their own, as the window's e2e layer runs).
test-web: deps web web-npm
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j$(JOBS)
	@cd $(WEB_DIR) && ctest --output-on-failure
	@node --test --test-concurrency=1 web/tests/tools/ web/tests/soak/ web/tests/e2e/
	@CISTA_MZDA_SITE=$(abspath $(WEB_DIR))/site \
	    CISTA_MZDA_WINDOW_FACTS=$(abspath $(WEB_DIR))/window_facts.json \
	    /usr/bin/python3 -B tests/e2e/run.py test_page_screen_reader

bench-web: web web-npm
	@node web/bench/page_bench.mjs $(WEB_DIR)/site

web-screenshots: web web-npm
	@node web/tools/screenshots.mjs $(WEB_DIR)/site docs

# A seeded random walk over the page in headless chromium (see "Soak" in docs/web.md).
# SOAK_SECONDS and SOAK_SEED work as for make soak.
soak-web: web web-npm
	@node web/tests/soak/soak.mjs $(WEB_DIR)/site
