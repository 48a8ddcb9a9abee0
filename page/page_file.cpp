/*
 * Builds the pack table while a page is written and prints the trailer that ReadTrailer takes
 * apart again. StartPacks comes first, then AddPack for a further pack, and at the end
 * WriteTrailerLines, which also closes the file.
 */
#include "page/page_file.h"

std::string FramedNumber(long long value) {
  std::string digits = std::to_string(value);
  return (value < 0 ? digits : " " + digits) + " ";
}

void StartPacks(PageTables& tables) {
  tables.source = dos::FileIdentity();  // built here, read from no file
  tables.packCount = 1;
  tables.packOffset.Redim(1);
  tables.packOffset[1] = 1;
}

void AddPack(PageTables& tables, std::int64_t firstByte) {
  // Offsets are indexed from 1, so the raised count is also the index of the new pack.
  ++tables.packCount;
  tables.packOffset.Resize(tables.packCount);
  tables.packOffset[tables.packCount] = firstByte;
}

dos::Error WriteTrailerLines(dos::FileTable& files, int file, const PageTables& tables,
                             LinkRecord& record) {
  files.Print(file, "");
  files.Print(file, kEndMarker);
  files.Print(file, std::string(kTitleLabel) + tables.pageTitle);
  files.Print(file, std::string(kMaxLinesLabel) + FramedNumber(tables.pageLineCount));
  files.Print(file, std::string(kMaxWidthLabel) + FramedNumber(tables.pageMaxWidth));
  files.Print(file, std::string(kPackCountLabel) + FramedNumber(tables.packCount));
  for (int k = 1; k <= tables.packCount; ++k)
    files.Print(file, std::to_string(k) + "," + std::to_string(tables.packOffset[k]));
  // The count goes before its table, as ReadTrailer needs it to know how many lines to take.
  files.Print(file, std::string(kHrefCountLabel) + FramedNumber(record.hrefCount()));
  record.links.WriteLines(files, file);
  files.Print(file, std::string(kAnchorCountLabel) + FramedNumber(record.anchorCount()));
  record.anchors.WriteLines(files, file);
  return files.Close(file);
}
