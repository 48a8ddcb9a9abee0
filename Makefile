# make        release build into build/release
# make run    build, then open the sample intranet
# make test   sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), then every test
# make bench  benchmarks against the peer text browsers (never part of the tests)
# make fuzz   libFuzzer targets for FUZZ_SECONDS each (clang)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
PACKAGES := cmake g++ libncurses-dev libgtest-dev tmux
RUN_PAGE ?= examples/intranet/index.htm

.PHONY: all deps release run test bench fuzz clean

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

test: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON >/dev/null
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=ON >/dev/null
	cmake --build build/release -j $(JOBS)
	bash bench/run.sh build/release

fuzz:
	bash fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build
