// XML backend on expat.
#include "gfx/xml_tags.h"

#include <expat.h>

#include <climits>
#include <exception>
#include <memory>

namespace vellara {
namespace {

struct Context {
  XML_Parser parser;
  const std::function<void(const XmlTag&)>* onTag;
  // A start tag is held back until the next event shows whether it was an empty-element
  // tag: expat reports one as a start and an end, the end with no bytes of its own.
  XmlTag pending;
  bool hasPending = false;
  bool pendingWritten = false;  // the start tag has bytes in the document
  std::exception_ptr failure;
};

void DeliverPending(Context& ctx) {
  if (!ctx.hasPending) return;
  ctx.hasPending = false;
  (*ctx.onTag)(ctx.pending);
}

// Exceptions must not cross expat's C frames: the first one stops the parser and is kept.
template <typename F>
void Guarded(Context& ctx, F&& step) {
  if (ctx.failure) return;
  try {
    step();
  } catch (...) {
    ctx.failure = std::current_exception();
    XML_StopParser(ctx.parser, XML_FALSE);
  }
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attrs) {
  auto* ctx = static_cast<Context*>(data);
  Guarded(*ctx, [&] {
    DeliverPending(*ctx);
    XmlTag& tag = ctx->pending;
    tag.end = false;
    tag.empty = false;
    tag.name = name;
    tag.attributes.clear();
    for (int i = 0; attrs[i] != nullptr; i += 2)
      tag.attributes.emplace_back(attrs[i], attrs[i + 1]);
    ctx->hasPending = true;
    ctx->pendingWritten = XML_GetCurrentByteCount(ctx->parser) > 0;
  });
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto* ctx = static_cast<Context*>(data);
  Guarded(*ctx, [&] {
    if (ctx->hasPending && ctx->pendingWritten && XML_GetCurrentByteCount(ctx->parser) == 0) {
      ctx->pending.empty = true;
      DeliverPending(*ctx);
      return;
    }
    DeliverPending(*ctx);
    XmlTag end;
    end.end = true;
    end.name = name;
    (*ctx->onTag)(end);
  });
}

}  // namespace

bool ParseXmlTags(std::string_view text, const std::function<void(const XmlTag&)>& onTag) {
  if (text.size() > INT_MAX) return false;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                      XML_ParserFree);
  if (!parser) return false;
  Context ctx{parser.get(), &onTag, {}, false, false, {}};
  XML_SetUserData(parser.get(), &ctx);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  const bool ok = XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) ==
                  XML_STATUS_OK;
  parser.reset();
  if (ctx.failure) std::rethrow_exception(ctx.failure);
  // A start tag right before a fault in the document.
  DeliverPending(ctx);
  return ok;
}

}  // namespace vellara
