# make        release build into build/release
# make run    build, then open the sample intranet
# make test   sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), then every test;
#             the tests that run threads once more under ThreadSanitizer
# make bench  benchmarks against the peer text browsers (never part of the tests)
# make fuzz   libFuzzer targets for FUZZ_SECONDS each (clang)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
PACKAGES := cmake g++ libncurses-dev libgtest-dev tmux
RUN_PAGE ?= examples/intranet/index.htm

# The tests that run threads: segments converted ahead, the dump's printing thread, the
# source read ahead. Under ThreadSanitizer a data race fails them.
THREADED_TESTS := ^(SegmentsAhead|LinkRecord|DumpLines|DumpCommand|FileTableTest)[.]|^TableBadInput[.]ARowOfAHundredThousandCells$$|^TableLayout[.]TablesCloseTogetherAreHandedSmallTexts$$
THREADED_PROGRAMS := test_convert test_app test_platform

.PHONY: all deps release run test asan-build asan-tests tsan-build tsan-tests bench fuzz clean

all: release

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing Debian packages:$$missing"; \
	    echo "Install them with: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF >/dev/null
	cmake --build build/release -j $(JOBS)

run: release
	./build/release/quorvane $(RUN_PAGE)

# The thread-sanitized build is made while the other tests run (most of their time is one
# long test on one core).
test: deps asan-build
	$(MAKE) --no-print-directory -j2 asan-tests tsan-build
	$(MAKE) --no-print-directory tsan-tests

asan-build: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON >/dev/null
	cmake --build build/asan -j $(JOBS)

asan-tests:
	cd build/asan && ctest --output-on-failure -j $(JOBS)

tsan-build: deps
	cmake -S . -B build/tsan -DCMAKE_CXX_FLAGS=-O1 -DQV_THREAD_SANITIZE=ON >/dev/null
	cmake --build build/tsan -j $(JOBS) --target $(THREADED_PROGRAMS) >build/tsan/build.log 2>&1 \
	  || { cat build/tsan/build.log; exit 1; }

tsan-tests:
	cd build/tsan && ctest --output-on-failure --no-tests=error -j $(JOBS) -R '$(THREADED_TESTS)'

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=ON >/dev/null
	cmake --build build/release -j $(JOBS)
	bash bench/run.sh build/release

fuzz:
	bash fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build
