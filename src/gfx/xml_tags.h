// What the description loader needs of an XML parser: a document as a stream of start,
// empty-element and end tags with their attributes, in document order. An empty-element tag (<group
// name="x"/>) is one tag with `empty` set, and no end tag follows it (inside an entity's
// replacement text, where the two forms cannot be told apart, it comes as a start and an end tag).
// Declarations, comments, processing instructions, the document type and character content are
// skipped. Declared here, beside its user; src/platform/xml implements it over expat, which only it
// includes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellara {

struct XmlTag {
  bool end = false;    // an end tag
  bool empty = false;  // an empty-element tag: a start tag that is also its own end
  std::string name;    // as written
  std::vector<std::pair<std::string, std::string>> attributes;
};

// Calls onTag for each tag. False when the document is not well-formed; the tags before
// the fault have been delivered then. No external entity is ever read. An exception from
// onTag stops the parse and is rethrown from here, once the parser has been released.
bool ParseXmlTags(std::string_view text, const std::function<void(const XmlTag&)>& onTag);

}  // namespace vellara
