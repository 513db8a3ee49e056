-- 2,000 steps of moves drawn from a fixed seed, on a peer that `Prepare` makes different.

local arena = require "arena"

local MOVES = { "Punch", "Punch", "Grab", "Cast" }

local seed = 2718
local function Draw(count)
  seed = seed * 16807 % 2147483647
  return seed % count + 1
end

local function Decide(fighter)
  if Draw(12) == 1 then fighter.pace = ({ 0.071, 0.043, 0.043, 0, -0.052 })[Draw(5)] * fighter.side end
  if Draw(22) == 1 then fighter.animators:CrossFade(MOVES[Draw(#MOVES)], 0.05, 0, 0) end
  if Draw(300) == 1 then
    for _, one in ipairs(arena.fighters) do one.animators:Play("Grab", 0, 0) end
  end
  fighter.x = fighter.x + (fighter.pace or 0)
end

return function(framesPerSecond, Prepare)
  return arena.Play(2, function(left, right)
    Velto.Application.targetFrameRate = framesPerSecond
    Prepare(left, right)
    arena.logsMoves = true
    arena.Step()
    local owed = 0
    while true do
      owed = owed + Velto.Time.deltaTime
      while owed >= 0.033 do
        owed = owed - 0.033
        Decide(left)
        Decide(right)
        arena.Step()
        if arena.step == 2000 then return end
      end
      coroutine.yield()
      assert(math.abs(Velto.Time.deltaTime * framesPerSecond - 1) < 0.01, "the frame rate is not its own")
    end
  end)
end
