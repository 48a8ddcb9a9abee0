/*
 * Builds a browser around its environment and closes its windows in a fixed order.
 */
#include "core/browser.h"

#include "convert/convert_state.h"
#include "convert/progress.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/loop_lock.h"
#include "ui/main_window.h"

// The parameter is moved from first, so dos has to read the environment member, which is declared
// before it.
Browser::Browser(BrowserEnvironment env)
    : convertState_(std::make_unique<ConvertState>()),
      environment(std::move(env)),
      dos(environment.drives, environment.hostWorkingDirectory),
      convert(*convertState_) {
  convert.segmentThreads = SegmentThreads(environment.processorCount);
}

// The windows go before the engine that shows them.
Browser::~Browser() {
  convert.frmProgress.reset();
  frmDUZMain.reset();
  forms.reset();
}
