-- Two fighters that print every callback with its exact numbers.

local STEP, WALL = 0.033, 3
local arena = { step = 0, fighters = {} }

local function Log(fighter, what, ...)
  local words = { arena.step, fighter.body.cid, what }
  for _, value in ipairs { ... } do
    words[#words + 1] = type(value) == "number" and ("%.9g"):format(value) or tostring(value)
  end
  print(table.concat(words, " "))
end

local function Dress(object)
  for _, renderer in ipairs(object:GetComponentsInChildren(Velto.MeshRenderer, true)) do
    renderer.sharedMesh = Velto.Primitives.GetMesh(Velto.PrimitiveType[renderer.name])
  end
  return object
end

-- In turn a straight, a homing and a falling projectile. The touches of every fourth are refused.
local function Cast(self)
  local flight, from = BulletProperty(), Vector3(self.x + 0.5 * self.side, 1.2, 0)
  self.casts = self.casts + 1
  local isHarmless = self.casts % 4 == 0
  flight.speed = 5.3
  if self.casts % 3 == 1 then flight.follow, flight.traceSpeed = true, 4.7 end
  if self.casts % 3 == 2 then flight.gravity, flight.minHeight = 230, 0 end
  XEffectManager.GenerateBulletAsync("arena/shot", from, from + Vector3(5 * self.side, 0, 0), flight,
    function(shot, target)
      local at = shot.transform.position
      Log(self, target and "shot" or "spent", at.x, at.y)
      return not (target and isHarmless)
    end, { self.rival.body.transform })
end

local function Attack(self, attack)
  if attack.attackName == "Cast" then return Cast(self) end
  self.body:IsHitEventHits(attack, nil, function(ids, points)
    Log(self, "hit", ids[1], points[1].x, points[1].y)
    self.rival.slide = 0.23 * self.side
    self.body:Freeze(attack.hitReact.freeze, false, false)
    self.rival.body:Freeze(attack.hitReact.freeze, true, false, 0.05, true)
  end)
end

local function Spawn(template, id, x)
  local object = Dress(Velto.Object.Instantiate(template))
  local body = object:GetComponent(Alive)
  local self = { body = body, animators = object:GetComponent(SyncAnimatorSmoothComponent), x = x, slide = 0, casts = 0 }
  body.cid = id
  body:SetNextMovePos(Vector3(x, 0, 0), false, true)
  body.transform.position = Vector3(x, 0, 0)
  body.ReceiveAttackWarning = function(isInside) Log(self, "warned", tostring(isInside)) end
  body.HugOther = function(result, ...)
    Log(self, "grab", result, ...)
    self.rival.slide = 0.4 * self.side
  end
  body.BodyMeeting = function(force, position)
    self.x = position.x
    if arena.logsMoves then Log(self, force < 0 and "moved" or "pushed", force, position.x) end
  end
  BoxesManager.Instance:Register(body)

  local Slot = LuaComponentFunc
  LuaComponent.Bind(object, self, {
    { Slot.OnAnimationAttack, Attack },
    { Slot.OnAnimationAttackWarning, function(_, event) body:AnimationAttackWarning(event) end },
    { Slot.OnAnimationHug, function(_, event) body:AnimationHug(event) end },
    { Slot.OnAnimationHugEnd, function(_, event) body:AnimationHugEnd(event) end },
    { Slot.OnAnimationBodyBox, function(_, event) body:AnimationBodyBox(event) end },
  })
  self.animators:Update(STEP)
  self.animators:UpdateAvatar(STEP) -- which gives it its body box
  return self
end

function arena.Step()
  arena.step = arena.step + 1
  for _, self in ipairs(arena.fighters) do
    self.side = self.rival.x < self.x and -1 or 1
    self.body.nogPoint.center.localScale = Vector3(self.side, 1, 1)
    self.x, self.slide = math.max(-WALL, math.min(WALL, self.x + self.slide)), self.slide * 0.8
    self.body:SetNextMovePos(Vector3(self.x, 0, 0), math.abs(self.x) == WALL, false)
  end
  for _, self in ipairs(arena.fighters) do
    self.animators:Update(STEP)
    self.animators:UpdateAvatar(STEP)
    self.body:FixedFrameUpdate(STEP)
  end
  XEffectManager.FixedUpdate(STEP)
  BoxesManager.Instance:Update()
  for _, self in ipairs(arena.fighters) do
    self.body.transform.position = Vector3(self.x, 0, 0)
    self.body:LateFrameUpdate(STEP)
  end
end

-- Gives a `main` that sets the arena up, runs Script(left, right) as a task, and quits.
function arena.Play(distance, Script)
  local function Run()
    local pending, templates = 3, nil
    local function Loaded() pending = pending - 1 end
    XRes.LoadMultiAsync({ "arena/fighter", "arena/camera", "arena/glow" }, function(loaded)
      templates = loaded
      Dress(loaded[3])
      Loaded()
    end)
    XEffectManager.Instance:PreloadEffectPrefabs({ "arena/glow" }, Loaded)
    XEffectManager.Instance:PreloadBulletPrefabs({ "arena/shot" }, Loaded)
    while pending > 0 do coroutine.yield() end

    Velto.Object.Destroy(Velto.SceneObject.Find("UI/Canvas/BootScreen"))
    Velto.Object.Instantiate(templates[2])
    local left, right = Spawn(templates[1], 1, -distance / 2), Spawn(templates[1], 2, distance / 2)
    arena.fighters, left.rival, right.rival = { left, right }, right, left
    coroutine.yield()
    Script(left, right)
    Velto.Application.Quit()
  end
  return function()
    Velto.StartTask(Run)
    return true
  end
end

return arena
