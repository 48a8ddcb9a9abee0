/*
 * Tables move into a short list on Keep and out again on Take, matched by the identity of their
 * page file.
 */
#include "core/kept_trailers.h"

#include <algorithm>

namespace {

auto Find(std::deque<PageTables>& kept, const dos::FileIdentity& identity) {
  return std::find_if(kept.begin(), kept.end(),
                      [&](const PageTables& t) { return t.source == identity; });
}

}  // namespace

void KeptTrailers::Keep(PageTables&& tables) {
  if (!tables.source.Known()) return;
  // One entry per identity: a page kept again replaces its older tables, so the first match Find
  // returns is the only one.
  if (auto same = Find(kept_, tables.source); same != kept_.end()) kept_.erase(same);
  kept_.push_front(std::move(tables));
  if (kept_.size() > kCapacity) kept_.pop_back();
}

std::optional<PageTables> KeptTrailers::Take(const dos::FileIdentity& identity) {
  if (!identity.Known()) return std::nullopt;
  auto found = Find(kept_, identity);
  if (found == kept_.end()) return std::nullopt;
  PageTables tables = std::move(*found);
  kept_.erase(found);
  return tables;
}
