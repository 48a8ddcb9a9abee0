#include "core/browser.h"

#include "convert/progress.h"
#include "platform/console.h"
#include "platform/loop_lock.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

Browser::Browser(BrowserEnvironment env)
    : environment(std::move(env)), dos(environment.drives, environment.hostWorkingDirectory) {}

// The windows go before the engine that shows them.
Browser::~Browser() {
  convert.frmProgress.reset();
  frmDUZMain.reset();
  forms.reset();
}
