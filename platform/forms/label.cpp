/*
 * Paints a label's caption into its canvas and supplies the text wrapping behind it. Paint takes
 * the shown form of the caption when mnemonics are on, wraps it only if the label is more than one
 * row high, then aligns each row by itself and recolours the access letter.
 */
#include "platform/forms/label.h"

#include "platform/forms/access_key.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

Label::Label(std::string labelName, std::string labelCaption, int labelIndex)
    : Control(std::move(labelName), labelIndex), caption(std::move(labelCaption)) {
  tabStop = false;
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> rows;
  if (width < 1) width = 1;
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  lines.push_back(line);
  for (std::string& rest : lines) {
    while (static_cast<int>(rest.size()) > width) {
      // A blank at index `width` counts too, since exactly `width` characters stand before it:
      // "hello world" at width 5 is cut at 5 and gives "hello" and "world".
      std::size_t cut = rest.rfind(' ', static_cast<std::size_t>(width));
      // Breaking at a leading blank would add an empty row, so such text is cut at the full width,
      // like a word without blanks.
      if (cut == std::string::npos || cut == 0) {
        rows.push_back(rest.substr(0, static_cast<std::size_t>(width)));
        rest.erase(0, static_cast<std::size_t>(width));
      } else {
        rows.push_back(rest.substr(0, cut));
        rest.erase(0, cut + 1);
      }
    }
    // An empty line still gives one empty row, so blank lines keep their height and an empty text
    // yields one row.
    rows.push_back(rest);
  }
  return rows;
}

void Label::Paint(Canvas& canvas) {
  int fg = EffectivelyEnabled() ? foreColor : 8;
  canvas.Fill(
      Cell{' ', static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(backColor & 15)});
  std::string text = useMnemonic ? ShownCaption(caption) : caption;
  std::vector<std::string> rows =
      height > 1 ? WrapText(text, width) : std::vector<std::string>{text};
  for (int r = 0; r < height && r < static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[r];
    int start = 0;
    int length = static_cast<int>(row.size());
    if (alignment == Alignment::kCentre) start = (width - length) / 2;
    if (alignment == Alignment::kRight) start = width - length;
    // A row wider than the label starts at column 0, so its beginning stays in view whatever the
    // alignment.
    if (start < 0) start = 0;
    canvas.Text(r, start, row, fg, backColor);
    // The access letter stands out, as on a button (in a one-row caption: wrapping moves it).
    const int access = useMnemonic && height == 1 ? AccessPosition(caption) : -1;
    if (access >= 0 && EffectivelyEnabled()) {
      Application* app = App();
      canvas.Put(r, start + access, static_cast<unsigned char>(row[access]),
                 (app ? app->GetTheme() : Theme{}).AccessColour(backColor), backColor);
    }
  }
}

}  // namespace forms
