/*
 * Puts two destinations behind one line-by-line interface: a print job, which gets each line
 * converted and ended by LF, and a numbered file, which gets the bytes as they are. An opener
 * returns null on failure; otherwise the caller writes its lines and then calls Close, whose
 * result counts too.
 */
#include "settings/print_output.h"

#include "core/browser.h"
#include "platform/cp437.h"
#include "platform/printer.h"

namespace {

class PrinterOutput : public PrintOutput {
 public:
  explicit PrinterOutput(std::unique_ptr<printer::PrintJob> job) : job_(std::move(job)) {}
  bool WriteLine(std::string_view line) override {
    line_ = cp437::ToUtf8(line);
    line_ += '\n';
    return job_->Write(line_);
  }
  bool Close() override { return job_->Finish(); }

 private:
  std::unique_ptr<printer::PrintJob> job_;
  std::string line_;
};

class FileOutput : public PrintOutput {
 public:
  FileOutput(dos::FileTable& files, int number) : files_(files), number_(number) {}
  // An output dropped without Close still gives its file number back.
  ~FileOutput() override { Close(); }
  bool WriteLine(std::string_view line) override {
    return files_.Print(number_, line) == dos::Error::None;
  }
  bool Close() override {
    if (closed_) return true;
    // Set before closing, so the destructor never closes a number that another file may have taken
    // since.
    closed_ = true;
    return files_.Close(number_) == dos::Error::None;
  }

 private:
  dos::FileTable& files_;
  int number_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<PrintOutput> OpenPrinter(Browser& b) {
  std::unique_ptr<printer::PrintJob> job = printer::PrintJob::Start(b.environment.printerCommand);
  if (!job) return nullptr;
  return std::make_unique<PrinterOutput>(std::move(job));
}

std::unique_ptr<PrintOutput> OpenPrintFile(Browser& b, const std::string& dosPath) {
  const int number = b.dos.Files().FreeFile();
  if (number == 0 || b.dos.Open(number, dosPath, dos::OpenMode::Output) != dos::Error::None)
    return nullptr;
  return std::make_unique<FileOutput>(b.dos.Files(), number);
}
