-- The rules, and the battle step. The same commands give the same fight on every machine, because
-- nothing here reads a clock, an input device or a random number.

local Command = require "command"
local sound = require "sound"

local STEP_SECONDS = 0.033 -- the length that the framework counts hit-stop in
local START_X = 1.8
local READY_STEPS = 30
local CHECKSUM_PERIOD = 300
local DAMAGE = { Punch = 6, Fireball = 8, Throw = 12, Blocked = 1 }
local SLIDE = { Flinch = 0.11, Fall = 0.3, Block = 0.08 }
local LIGHT_SHAKE, HEAVY_SHAKE = 1, 3 -- in the built-in data/camera_data

local duel = {}

function duel.Begin(left, right)
  XEffectManager.DestroyAllBullet()
  left:Reset(-START_X, right)
  right:Reset(START_X, left)
  duel.fighters, duel.step, duel.isOver, duel.winner = { left, right }, 0, false, nil
  BasicTool.ResetBattleCamForce() -- a cut, not a glide from where the last fight ended
end

function duel.IsUnderWay() return duel.step > READY_STEPS and not duel.isOver end

-- `side` is the way that the blow travels: 1 to the right, -1 to the left.
local function Hurt(fighter, damage, side, move)
  fighter.health = math.max(0, fighter.health - damage)
  if fighter.health == 0 then move = "Fall" end
  fighter.slide = SLIDE[move] * side
  fighter:Face(-side)
  fighter:Play(move)
  if move ~= "Block" then BasicTool.PlayCameraShake(true, move == "Fall" and HEAVY_SHAKE or LIGHT_SHAKE) end
end

local function Spark(fighter, path, point)
  XEffectManager.GenerateAsync(fighter.object, point, Quaternion.identity, path, 0, nil)
end

local function TakeBlow(fighter, blow)
  local reaction, isBlocked = blow.attack.hitReact, fighter.move == "Block"
  if isBlocked then
    Hurt(fighter, DAMAGE.Blocked, blow.side, "Block")
  else
    Hurt(fighter, DAMAGE[blow.attack.attackName], blow.side, "Flinch")
  end
  local steps = isBlocked and reaction.blockFreeze or reaction.freeze
  fighter:Freeze(steps, true)
  if blow.attacker then blow.attacker:Freeze(steps, false) end
  Spark(fighter, isBlocked and "effects/guard" or "effects/hit", blow.point)
  sound.Play(isBlocked and "guard" or "hit")
end

-- A grab goes through a block, but a blow in the same step stops it.
local function Throw(fighter)
  fighter:Play("Throw")
  Hurt(fighter.rival, DAMAGE.Throw, fighter.side, "Fall")
  Spark(fighter, "effects/hit", Vector3(fighter.rival.x, 1.2, 0))
  sound.Play("hit")
end

local function Judge()
  for _, fighter in ipairs(duel.fighters) do
    if fighter.blow and not fighter:IsDown() and not duel.isOver then TakeBlow(fighter, fighter.blow) end
  end
  for _, fighter in ipairs(duel.fighters) do
    if fighter.hasCaught and fighter.move == "Grab" and not fighter.rival:IsDown() then Throw(fighter) end
    fighter.blow, fighter.hasCaught = nil, false
  end
end

local function PrintChecksum()
  local facts = {}
  for _, fighter in ipairs(duel.fighters) do
    local at = fighter.projectile and fighter.projectile.transform.position or Vector3.zero
    local progress = fighter.animators:GetCurrentAnimatorStateInfo(0).normalizedTime
    facts[#facts + 1] = ("%a %s %a %d %a %a"):format(fighter.x, fighter.move, progress, fighter.health, at.x, at.y)
  end
  print(("duel step %d checksum %s"):format(duel.step, bit.tohex(GUtility.CrcHash(table.concat(facts, " ")))))
end

local function End(left, right)
  duel.isOver = true
  duel.winner = left.health > 0 and left or right.health > 0 and right or nil
  PrintChecksum()
  print("duel won by " .. (duel.winner and duel.winner.name or "nobody"))
end

-- Takes each fighter's command.
function duel.Step(commands)
  local left, right = unpack(duel.fighters)
  if duel.isOver and (commands[1] == Command.Rematch or commands[2] == Command.Rematch) then
    duel.Begin(left, right)
  end
  duel.step = duel.step + 1

  for id, fighter in ipairs(duel.fighters) do fighter:Act(duel.IsUnderWay() and commands[id] or Command.Wait) end
  for _, fighter in ipairs(duel.fighters) do fighter:Animate(STEP_SECONDS) end
  XEffectManager.FixedUpdate(STEP_SECONDS)
  BoxesManager.Instance:Update()
  Judge()
  for _, fighter in ipairs(duel.fighters) do fighter:Settle(STEP_SECONDS) end

  if duel.isOver then
    if duel.winner and duel.winner:IsFree() then duel.winner:Play("Cheer") end
  elseif left.health == 0 or right.health == 0 then
    End(left, right)
  elseif duel.step % CHECKSUM_PERIOD == 0 then
    PrintChecksum()
  end
end

return duel
