local test = require "test"

test.run(function()
  local wide = load("return 1LL")()
  collectgarbage()
  test.equal(tostring(wide + 1), "2LL")
  test.equal(package.loaded.ffi or package.preload.ffi, nil)
  test.equal((load(string.dump(function() end))), nil)
end)
