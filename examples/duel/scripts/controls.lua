-- Gathers touches, keys and the gamepad into one command for each battle step.

local Command = require "command"
local Input, Key = Velto.Input, Velto.KeyCode

local AWAY_SECONDS = 4
local PATIENCE_STEPS = 6 -- an attack asked for a little early still comes
local CENTER = 5

-- The joystick and the gamepad report directions as on a number pad, and buttons from 101.
local DIRECTIONS = {
  [7] = Command.Left, [4] = Command.Left, [9] = Command.Right, [6] = Command.Right,
  [1] = Command.Block, [2] = Command.Block, [3] = Command.Block,
}
local PAD_BUTTONS = { [101] = Command.Punch, [102] = Command.Grab, [103] = Command.Cast }
local GESTURES = { releaseOne = Command.Punch, swipe = Command.Grab, pressTwo = Command.Cast } -- tap, flick, hold
local HELD_KEYS = {
  { Key.S, Command.Block }, { Key.DownArrow, Command.Block }, { Key.A, Command.Left },
  { Key.LeftArrow, Command.Left }, { Key.D, Command.Right }, { Key.RightArrow, Command.Right },
}
local PRESSED_KEYS = { [Key.J] = Command.Punch, [Key.K] = Command.Grab, [Key.L] = Command.Cast }

local controls = {}
local direction, isBlocking = CENTER, false
local request, requestSteps = nil, 0
local idleSeconds = 0

-- Gives a command in the next steps, as an attack button does. Nil asks for nothing.
function controls.Request(command)
  if command then request, requestSteps, idleSeconds = command, PATIENCE_STEPS, 0 end
end

-- The attack and block areas and the swipe detector call this by its name. "pressFive" begins a
-- block and "releaseTwo" ends it; docs/controls.md lists the rest.
function controls:dealPlayerInputEvent(event)
  local name = event.stringParameter
  if name == "pressFive" or name == "releaseTwo" then isBlocking = name == "pressFive" end
  controls.Request(GESTURES[name])
end

local function OnStick(code)
  if code < 10 then direction = code end
  controls.Request(PAD_BUTTONS[code])
end

local function GetHeld()
  for _, held in ipairs(HELD_KEYS) do
    if Input.GetKey(held[1]) then return held[2] end
  end
  return isBlocking and Command.Block or DIRECTIONS[direction]
end

local function OnEveryFrame()
  for key, command in pairs(PRESSED_KEYS) do
    if Input.GetKeyDown(key) then controls.Request(command) end
  end
  local isBusy = Input.anyKey or Input.touchCount > 0 or direction ~= CENTER or controls.IsConfirming()
  idleSeconds = isBusy and 0 or idleSeconds + Velto.Time.deltaTime
end

-- `window` is the transform of "UI/Canvas/screen/BattleWindow", where the swipe detector looks.
function controls.Attach(window)
  local function Child(path) return window:Find(path).sceneObject end
  local function Area(path) return Child(path):GetComponent(Velto.BoxCollider) end

  BasicTool.UseGamepad(true) -- first, so that it gets the joystick's handler too
  BasicTool.AddUltimateYoButtonCS(Child("Joystick"), OnStick)
  BasicTool.AddUltimateBlockButtonCS(Child("BlockButton"), { Area("Joystick/back") }, nil)
  BasicTool.AddUltimateAttackButtonCS(Child("AttackButton"), { Area("Grab"), Area("Cast") }, nil)
  for _, name in ipairs { "Grab", "Cast" } do
    Child(name):GetComponent(BattleSkillButton).onPointerDown = function() controls.Request(Command[name]) end
  end

  local listener = Velto.SceneObject("Controls")
  LuaComponent.Bind(listener, controls, { { LuaComponentFunc.OnEveryFrame, OnEveryFrame } })
  BasicTool.SetButtonPlayer(listener)
  BasicTool.AddSwipeDetectionCS(listener)
end

function controls.IsConfirming()
  return Input.GetKeyDown(Key.Return) or Velto.Gamepad.IsButtonHeld(Velto.GamepadButton.Start)
end

function controls.IsLeaving()
  return Input.GetKeyDown(Key.Escape) or Velto.Gamepad.IsButtonHeld(Velto.GamepadButton.Back)
end

-- Nobody has touched anything for a while, so the computer may play.
function controls.IsAway() return idleSeconds > AWAY_SECONDS end

function controls.Wake() idleSeconds = 0 end

-- Asked once for each battle step.
function controls.GetCommand()
  if requestSteps == 0 then return GetHeld() or Command.Wait end
  requestSteps = requestSteps - 1
  return request
end

return controls
