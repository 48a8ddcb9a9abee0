#include "core/kept_trailers.h"

#include <algorithm>

namespace {

auto Find(std::deque<Trailer>& kept, const dos::FileIdentity& identity) {
  return std::find_if(kept.begin(), kept.end(),
                      [&](const Trailer& t) { return t.tables.source == identity; });
}

}  // namespace

void KeptTrailers::Keep(const std::string& title, PageTables&& tables) {
  if (!tables.source.Known()) return;
  if (auto same = Find(kept_, tables.source); same != kept_.end()) kept_.erase(same);
  kept_.push_front(Trailer{title, std::move(tables)});
  if (kept_.size() > kCapacity) kept_.pop_back();
}

std::optional<Trailer> KeptTrailers::Take(const dos::FileIdentity& identity) {
  if (!identity.Known()) return std::nullopt;
  auto found = Find(kept_, identity);
  if (found == kept_.end()) return std::nullopt;
  Trailer trailer = std::move(*found);
  kept_.erase(found);
  return trailer;
}
