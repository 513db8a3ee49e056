/*
 * Fills in one ClassInfo, member by member, as a class's description runs, and completes it at the
 * end. Members are appended in the order described, and lastDoc_ follows along, so a doc text
 * lands on whatever was added just before it, or on the class itself at the start. Finish comes
 * last, because it derives the lineage and the stored list from what the other calls left behind.
 */
#include "velto/core/Class.h"

namespace velto {

ClassBuilder::ClassBuilder(const std::type_info& type)
    : info_(*new ClassInfo(type)), lastDoc_(&info_.doc) {}

// Order and companions are overwritten, not merged, so this has to run before the description sets
// its own. A later call replaces an earlier one.
void ClassBuilder::SetBase(const ClassInfo& base) {
  info_.base = &base;
  info_.order = base.order;
  info_.companions = base.companions;
}

void ClassBuilder::SetFactory(Shared* (*create)()) { info_.create_ = create; }

void ClassBuilder::AddField(const char* name, const TypeInfo& type, Access access,
                            void* (*locate)(const MemberPointer&, void*), MemberPointer field) {
  info_.properties.push_back(
      {.name = name, .type = &type, .access = access, .locate = locate, .field = field});
  // Taken anew after each append, since a growing vector moves its elements and an older pointer
  // would dangle.
  lastDoc_ = &info_.properties.back().doc;
}

void ClassBuilder::AddStaticField(const char* name, const TypeInfo& type, Access access,
                                  const void* address) {
  // The erased bytes hold the variable's own address, so the object is ignored and may be null.
  const auto locate = [](const MemberPointer& field, void*) {
    return detail::Restore<void*>(field);
  };
  AddField(name, type, access, locate, detail::Erase(address));
  info_.properties.back().isStatic = true;
}

void ClassBuilder::AddProperty(const char* name, const FunctionInfo& getter,
                               const FunctionInfo& setter, Access access, bool isStatic) {
  const bool getterFits =
      !getter || (getter.signature->parameters.empty() && getter.signature->result);
  const bool setterFits = !setter || setter.signature->parameters.size() == 1;
  // A stored property is both read and written back, so it needs both functions; others get by
  // with one.
  const bool isWhole = access & Stored ? getter && setter : getter || setter;
  Require(getterFits && setterFits && isWhole, "{0}.{1} is described wrongly", info_.name, name);
  const TypeInfo* type = getter ? getter.signature->result : setter.signature->parameters[0].type;
  info_.properties.push_back({.name = name,
                              .type = type,
                              .access = access,
                              .isStatic = isStatic,
                              .getter = getter,
                              .setter = setter});
  lastDoc_ = &info_.properties.back().doc;
}

void ClassBuilder::AddMethod(const char* name, const FunctionInfo& function, bool isStatic,
                             bool isScript, bool isPlain) {
  MethodInfo& method = info_.methods.emplace_back(MethodInfo{.name = name,
                                                             .isStatic = isStatic,
                                                             .isScript = isScript,
                                                             .isPlain = isPlain,
                                                             .function = function});
  // "Freeze(frames, shake)" has its parenthesis at 6 and a size of 21, so the 13 characters from 7
  // on become the parameter names. They are cut out before the name is shortened, and the closing
  // parenthesis must be the last character.
  if (const std::size_t open = method.name.find('('); open != std::string_view::npos) {
    method.parameterNames = method.name.substr(open + 1, method.name.size() - open - 2);
    method.name = method.name.substr(0, open);
  }
  lastDoc_ = &method.doc;
}

void ClassBuilder::AddConstructor(const char* parameterNames, const FunctionInfo& function) {
  info_.constructors.push_back(
      {.name = "new", .parameterNames = parameterNames, .isStatic = true, .function = function});
  lastDoc_ = &info_.constructors.back().doc;
}

void ClassBuilder::SetDoc(const char* text) { *lastDoc_ = text; }

const ClassInfo& ClassBuilder::Finish() {
  if (info_.base) {
    info_.lineage_ = info_.base->lineage_;
    info_.stored_ = info_.base->stored_;
  }
  // A class's place in its own lineage equals its depth, which lets IsA compare a single entry.
  info_.lineage_.push_back(&info_);
  // Made with the lineage, so that IsA and the bits always agree.
  info_.lineageBits_ = (info_.base ? info_.base->lineageBits_ : 0) | info_.bit_;
  // The list keeps addresses of vector elements, so no property may be added after this.
  for (const PropertyInfo& property : info_.properties) {
    if (property.access & Stored) info_.stored_.push_back(&property);
  }
  return info_;
}

}  // namespace velto
