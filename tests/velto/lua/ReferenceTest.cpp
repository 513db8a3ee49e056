/*
 * Checks that the stored Lua reference matches the registered classes and that the library
 * reference lists the value types' functions.
 */
#include <cstdlib>

#include "scripting/startup/BindAll.h"
#include "support/LuaTest.h"
#include "velto/core/Files.h"
#include "velto/lua/Reference.h"

using namespace velto;

namespace {

using ReferenceTest = LuaTest;

TEST_F(ReferenceTest, IsCurrent) {
  const std::string path = RepositoryPath("docs/lua/classes.lua");
  const std::string fresh = lua::MakeReference(GetAllClasses());
  // Writing comes before the comparison, so a run with this variable set updates the file and then
  // passes.
  if (std::getenv("REWRITE_LUA_REFERENCE")) WriteFileAtomically(path, fresh);
  EXPECT_TRUE(ReadTextFile(path) == fresh) << "The Lua reference is out of date: ./dev reference";
  SetGlobal("reference", fresh);
  // The reference must also parse as Lua; it is loaded but not run.
  Run("assert(load(reference))");
}

TEST_F(ReferenceTest, NamesEveryFunctionOfTheValueTypes) {
  SetGlobal("reference", ReadTextFile(RepositoryPath("docs/lua/library.lua")).value());
  Run(R"(
    for _, class in ipairs{Vector2, Vector3, Vector4, Quaternion, Color} do
      local section = reference:match("@class " .. class.__fullname .. "\n(.-)\n\n")
      for name, member in pairs(class) do
        assert(type(member) ~= "function" or section:find("@field " .. name .. " "), name)
      end
    end)");
}

}  // namespace
