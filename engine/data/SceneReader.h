#pragma once
// Reading scene and template files (JSON) into object trees. Nothing is
// half-loaded: a file either yields its whole tree or an error that names the
// file, the object path and the field.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/ReadContext.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class TemplateLibrary;

// Reads a scene file ({"objects": [...]}) into top-level objects; returns the error, or "".
std::string ReadSceneFile(const std::string& path, TemplateLibrary& templates,
                          std::vector<std::unique_ptr<Object>>& out);
// The same from text already in memory; `file` names it in messages.
std::string ReadSceneText(const std::string& text, const std::string& file,
                          TemplateLibrary& templates, std::vector<std::unique_ptr<Object>>& out);

// Reads one object tree; its references are left pending in ctx. Used by templates.
std::unique_ptr<Object> ReadObjectTree(const Json& j, ReadContext& ctx, std::string& error);
// Resolves ctx's pending references and validates every component below the roots.
std::string FinishTree(ReadContext& ctx, const std::vector<Object*>& roots);

}  // namespace engine
