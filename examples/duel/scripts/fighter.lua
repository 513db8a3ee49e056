-- One fighter: turns commands into moves, and the events of the moves' clips into boxes.
-- The events that make effects and sounds need no script.

local Command = require "command"

local WALK_SPEED = 0.07 -- units in a step
local FRICTION = 0.82
local HUG_LANDED = 2
local FIREBALL_SPEED, FIREBALL_RANGE = 6, 8

local ATTACKS = { [Command.Punch] = "Punch", [Command.Grab] = "Grab", [Command.Cast] = "Cast" }
local FREE_MOVES = { Idle = true, Walk = true, Block = true } -- a command can cut these short
local FOLLOWED_BY = { Fall = "Rise" } -- any other move ends in Idle

local Fighter = { HEALTH = 100, WALL = 6 }
Fighter.__index = Fighter

function Fighter.New(template, id, fireball)
  local object = Velto.Object.Instantiate(template)
  local self = setmetatable({
    id = id,
    name = template.name,
    fireball = fireball,
    object = object,
    model = object.transform:Find("model"),
    body = object:GetComponent(Alive),
    animators = object:GetComponent(SyncAnimatorSmoothComponent),
  }, Fighter)

  -- What the collision pass finds comes back through these.
  self.body.cid = id
  self.body:generateBoneNogPoint()
  self.body.BodyMeeting = function(_, position) self.x = position.x end
  self.body.ReceiveAttackWarning = function(isInside) self.isThreatened = isInside end
  self.body.HugOther = function(result) self.hasCaught = result == HUG_LANDED end
  BoxesManager.Instance:Register(self.body)

  -- The clips in assets/fighters/moves call these, at the times that they give.
  local Slot = LuaComponentFunc
  LuaComponent.Bind(object, self, {
    { Slot.OnAnimationAttack, self.OnAttack },
    { Slot.OnAnimationAttackEnd, function() self.body:AttackEnd() end },
    { Slot.OnAnimationAttackWarning, function(_, event) self.body:AnimationAttackWarning(event) end },
    { Slot.OnAnimationHug, function(_, event) self.body:AnimationHug(event) end },
    { Slot.OnAnimationHugEnd, function(_, event) self.body:AnimationHugEnd(event) end },
    { Slot.OnAnimationBodyBox, function(_, event) self.body:AnimationBodyBox(event) end },
    { Slot.OnAnimationEvent, function() self.hasFinishedMove = true end },
  })
  return self
end

function Fighter:Reset(x, rival)
  self.rival, self.x, self.health = rival, x, Fighter.HEALTH
  self.slide, self.frozenSteps = 0, 0
  self.projectile, self.blow, self.hasCaught = nil, nil, false
  self:Face(x < 0 and 1 or -1)
  self.body:Unfreeze()
  self.body:SetNextMovePos(Vector3(x, 0, 0), false, true)
  self:Play("Idle")
  self:Settle(0)
end

function Fighter:Face(side)
  self.side = side
  self.model.localScale = Vector3(side, 1, 1)
end

function Fighter:IsFree() return FREE_MOVES[self.move] == true end
function Fighter:IsDown() return self.move == "Fall" or self.move == "Rise" end

-- Starts a move at once, and ends whatever the last one had under way.
function Fighter:Play(move)
  self.move, self.hasFinishedMove = move, false
  self.body:AttackEnd()
  self.animators:Play(move, 0, 0)
end

function Fighter:BlendInto(move)
  if move == self.move then return end
  self.move = move
  self.animators:CrossFade(move, 0.08)
end

-- Hit-stop. The component stops the animators and shakes the model, for one step more than it is told.
function Fighter:Freeze(steps, shakes)
  self.frozenSteps = steps
  self.body:Freeze(steps - 1, shakes, false)
end

function Fighter:Obey(command)
  if self.rival.x ~= self.x then self:Face(self.rival.x > self.x and 1 or -1) end
  if command == Command.Left or command == Command.Right then
    self.x = self.x + (command == Command.Left and -WALK_SPEED or WALK_SPEED)
    self:BlendInto("Walk")
  elseif ATTACKS[command] and not (command == Command.Cast and self.projectile) then
    self:Play(ATTACKS[command])
  else
    self:BlendInto(command == Command.Block and "Block" or "Idle")
  end
end

-- Before the collision pass: decide, and say where the body wants to be.
function Fighter:Act(command)
  if self.frozenSteps == 0 then
    if self.hasFinishedMove and self.health > 0 then self:Play(FOLLOWED_BY[self.move] or "Idle") end
    if self:IsFree() then self:Obey(command) end
    self.x, self.slide = self.x + self.slide, self.slide * FRICTION
  end
  self.x = math.max(-Fighter.WALL, math.min(Fighter.WALL, self.x))
  local isAtWall = math.abs(self.x) == Fighter.WALL
  self.body:SetNextMovePos(Vector3(self.x, 0, 0), isAtWall, false)
end

-- The clips' events fire in here.
function Fighter:Animate(seconds)
  self.animators:Update(seconds)
  self.animators:UpdateAvatar(seconds)
  self.body:FixedFrameUpdate(seconds)
  self.frozenSteps = math.max(0, self.frozenSteps - 1)
end

-- After the collision pass, which may have pushed the body.
function Fighter:Settle(seconds)
  self.object.transform.position = Vector3(self.x, 0, 0)
  self.body:LateFrameUpdate(seconds)
end

-- A blow is only noted here. The rules deal with both fighters' after the pass, so neither is first.
function Fighter:OnAttack(attack)
  if attack.attackName == "Fireball" then return self:Fire(attack) end
  self.body:IsHitEventHits(attack, self.rival.object, function(_, points)
    self.rival.blow = { attack = attack, point = points[1], side = self.side, attacker = self }
  end)
end

function Fighter:Fire(attack)
  local side, flight = self.side, BulletProperty()
  flight.speed = FIREBALL_SPEED
  local from = Vector3(self.x + 0.9 * side, 1.15, 0)
  local to = from + Vector3(FIREBALL_RANGE * side, 0, 0)

  -- Without a target, the flight is over. Answering false would let the projectile fly on.
  local function OnHit(projectile, target)
    local point = projectile.transform.position
    if target then self.rival.blow = { attack = attack, point = point, side = side } end
    self.projectile = nil
    return true
  end

  XEffectManager.GenerateBulletAsync(self.fireball, from, to, flight, OnHit,
    { self.rival.object.transform }, function(projectile) self.projectile = projectile end)
end

return Fighter
