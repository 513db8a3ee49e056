-- The computer as a player. It only gives commands, so it may take either side, also across the network.

local Command = require "command"

local GRAB_RANGE, PUNCH_RANGE, CAST_RANGE = 0.95, 1.3, 2.6

local Computer = {}
Computer.__index = Computer

function Computer.New(fighter, seed)
  return setmetatable({ fighter = fighter, seed = seed, plan = Command.Wait, stepsLeft = 0 }, Computer)
end

-- From 0 to 99. A generator of its own, so that nothing else that draws numbers changes the fight.
function Computer:Roll()
  self.seed = self.seed * 48271 % 2147483647
  return self.seed % 100
end

-- A command, and for how many steps to give it.
function Computer:MakePlan()
  local me, roll = self.fighter, self:Roll()
  local distance = math.abs(me.rival.x - me.x)
  local forward, back = Command.Right, Command.Left
  if me.rival.x < me.x then forward, back = back, forward end

  if me.rival:IsDown() then return back, 6 end
  if roll < 10 then return Command.Wait, 6 end
  if distance > CAST_RANGE and roll < 24 then return Command.Cast, 1 end
  if distance > PUNCH_RANGE then return forward, 6 end
  if distance < GRAB_RANGE and roll < 35 then return Command.Grab, 1 end
  if roll < 58 then return Command.Punch, 1 end
  if roll < 72 then return forward, 4 end
  if roll < 86 then return Command.Block, 10 end
  return back, 18
end

function Computer:GetCommand()
  local me = self.fighter
  if me.isThreatened and not self.wasThreatened and self:Roll() < 45 then
    self.plan, self.stepsLeft = Command.Block, 14
  end
  self.wasThreatened = me.isThreatened
  if not me:IsFree() then return Command.Wait end
  if self.stepsLeft == 0 then self.plan, self.stepsLeft = self:MakePlan() end
  self.stepsLeft = self.stepsLeft - 1
  return self.plan
end

return Computer
