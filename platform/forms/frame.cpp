/*
 * Draws a filled box with its caption set into the top edge.
 */
#include "platform/forms/frame.h"

namespace forms {

Frame::Frame(std::string frameName, std::string frameCaption, int frameIndex)
    : Control(std::move(frameName), frameIndex), caption(std::move(frameCaption)) {
  tabStop = false;
}

void Frame::Paint(Canvas& canvas) {
  canvas.Fill(Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                   static_cast<std::uint8_t>(backColor & 15)});
  canvas.Box(foreColor, backColor);
  // The corners and the spaces around the caption take 4 cells, so a width of 10 leaves 6 for
  // text.
  if (!caption.empty() && width > 4) {
    std::string text = caption.substr(0, static_cast<std::size_t>(width - 4));
    canvas.Text(0, 1, " " + text + " ", foreColor, backColor);
  }
}

}  // namespace forms
