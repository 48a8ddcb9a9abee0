/*
 * Separates commands that finish at once from words meant for the browser, and gathers the host's
 * variables, directories and processor count into one BrowserEnvironment. The drive table is read
 * before the command tail is made, because host paths among the words are rewritten with it.
 * Building the environment also removes the wrapper's variables from the process, so a second call
 * would find them unset. The environment is then handed to the option commands, of which those
 * that convert a file use it.
 */
#include "app/command_line.h"

#include <ostream>

#include "app/dump.h"
#include "app/startup.h"
#include "files/loop_files.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/process.h"

namespace {

const char kUsage[] =
    "Usage: quorvane [/U=INITIALS] [FILE]\n"
    "       quorvane --dump FILE | --page FILE | --help | --version\n"
    "\n"
    "A text-mode browser for an intranet of local HTML and text files.\n"
    "\n"
    "  FILE            the page to open first (HTML or plain text)\n"
    "  /U=INITIALS     the user's initials (else USER, else the login screen)\n"
    "  --dump FILE     convert FILE and print its page lines as text\n"
    "  --page FILE     convert FILE and print the page file itself\n"
    "  --help          this text\n"
    "  --version       the program's version\n"
    "\n"
    "Environment: QUORVANE_DRIVES (e.g. D=/srv/intranet;E=/media/cdrom) maps drive\n"
    "letters to host directories (C: is /); USER gives the initials; TEMP, COMSPEC,\n"
    "SHELL.\n"
    "In the browser: arrows, PgUp, PgDn, Home, End scroll; Tab or a letter selects a\n"
    "link, Enter or a click follows it, a right click goes back; Ctrl+F finds, F3\n"
    "finds again; Ctrl+O opens a file, F5 lists the current directory; Ctrl+H lists\n"
    "the pages seen, Ctrl+B bookmarks the page, Ctrl+C makes its links a Contents\n"
    "menu; F10 or Alt+letter opens the menus; Ctrl+Z stops, fg continues; Esc exits.\n";

// The "=" tells the switch from a host path: "/u=AB" is a switch, while "/usr/a.htm" has "s" in
// that place and is taken as a path. The initials may be empty, so "/U=" alone still counts.
bool IsSwitch(const std::string& word) {
  return word.size() >= 3 && word[0] == '/' && (word[1] == 'U' || word[1] == 'u') && word[2] == '=';
}

// The wrapper's variables are for this program alone: taken out of the environment, so
// that nothing it starts (a shell, a printer) mistakes itself for a round of the loop.
void ReadLoopVariables(BrowserEnvironment& env) {
  env.wrapped = host::Variable(kWrappedVariable).value_or("") == "1";
  env.loopDir = host::Variable(kLoopDirVariable).value_or("");
  const std::string descriptor = host::Variable(kLockDescriptorVariable).value_or("");
  // At most two characters, all digits, so std::stoi can neither throw nor overflow: "12" gives
  // 12, while "-1", "123" or an unset variable leaves the field as it was.
  if (!descriptor.empty() && descriptor.size() <= 2 &&
      descriptor.find_first_not_of("0123456789") == std::string::npos)
    env.lockDescriptor = std::stoi(descriptor);
  env.startDirectory = host::Variable(kStartDirVariable).value_or("");
  for (const char* name :
       {kWrappedVariable, kLoopDirVariable, kLockDescriptorVariable, kStartDirVariable})
    host::UnsetVariable(name);
}

}  // namespace

std::optional<int> RunOptionCommand(const std::vector<std::string>& words,
                                    const BrowserEnvironment& environment, std::ostream& out,
                                    std::ostream& err) {
  // Searching backwards from position 0 can match only at the front, so this is a prefix test. The
  // first word alone decides: "doc.htm --help" goes to the browser, and words after --help or
  // --version are ignored.
  if (words.empty() || words[0].rfind("--", 0) != 0) return std::nullopt;
  const std::string& command = words[0];
  if (command == "--help") {
    out << kUsage;
    return 0;
  }
  if (command == "--version") {
    out << "quorvane " << QV_VERSION << "\n";
    return 0;
  }
  // The words go on whole, command included, because RunDumpCommand checks their count and picks
  // the form of output from the first one.
  if (command == "--dump" || command == "--page")
    return RunDumpCommand(words, environment, out, err);
  err << "quorvane: unknown option " << command << "\n" << kUsage;
  return 1;
}

std::string CommandTail(const std::vector<std::string>& words, const dos::DriveTable& drives) {
  dos::DosSystem paths(drives, "/");
  std::string tail;
  for (const std::string& word : words) {
    std::string converted = cp437::FromUtf8(word);
    // The lookup takes the word in the host's own bytes, not the CP437 copy. When no DOS form is
    // found, the converted word stands unchanged.
    if (!word.empty() && word[0] == '/' && !IsSwitch(word)) {
      if (auto dosPath = paths.DosPath(word)) converted = *dosPath;
    }
    // The words "/U=AB" and "My Doc.htm" give the tail /U=AB "My Doc.htm", with one blank between
    // them and none in front.
    if (!tail.empty()) tail += ' ';
    // A word with blanks (a path like "My Doc.htm") stays one word in quotes.
    tail += converted.find(' ') == std::string::npos ? converted : '"' + converted + '"';
  }
  return tail;
}

BrowserEnvironment HostBrowserEnvironment(const std::vector<std::string>& words) {
  BrowserEnvironment env;
  env.drives = dos::DriveTable::FromVariable(host::Variable("QUORVANE_DRIVES").value_or(""));
  env.hostWorkingDirectory = host::WorkingDirectory();
  env.executablePath = host::ExecutablePath();
  env.commandTail = CommandTail(words, env.drives);
  // The user name and temporary directory are converted to CP437 like the tail, while the shell
  // and printer commands below keep the host's bytes.
  env.userVariable = cp437::FromUtf8(host::Variable("USER").value_or(""));
  env.tempVariable = cp437::FromUtf8(host::Variable("TEMP").value_or(""));
  env.comspec = host::Variable("COMSPEC").value_or("");
  env.shell = host::Variable("SHELL").value_or("");
  env.printerCommand = host::Variable("QUORVANE_PRINTER").value_or("");
  env.developmentEnvironment = host::Variable("QUORVANE_DEV").value_or("") == "1";
  env.processorCount = host::ProcessorCount();
  ReadLoopVariables(env);
  return env;
}
