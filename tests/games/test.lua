-- What a test game stands on:
--
--   require("test").run(function() ... coroutine.yield() ... assert(...) end)
local test = {}

-- Makes `body` the game: a task that passes by reaching its end. An error in it is logged, and the
-- game then runs into its frame limit.
function test.run(body)
  function main()
    Velto.StartTask(function()
      body()
      print("PASS")
      Velto.Application.Quit()
    end)
    return true
  end
end

function test.equal(actual, expected)
  if actual == expected then return end
  error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2)
end

return test
