-- Loads the duel, and leads from the title to a fight and back.

local Command = require "command"
local Computer = require "computer"
local Fighter = require "fighter"
local controls = require "controls"
local duel = require "duel"
local hud = require "hud"
local sound = require "sound"
local title = require "title"
local versus = require "versus"

local STEP_PERIOD = 1 / 30
local MOST_STEPS_IN_A_FRAME = 4
local REMATCH_SECONDS = 4
local STALL_SECONDS = 1
local CAMERA_WALL = Fighter.WALL + 3.5 -- the camera looks past a cornered fighter
local SEEDS = { 2725, 3141 }
local FIREBALLS = { "effects/fireball", "effects/frostball" }
local SPARKS = { "effects/hit", "effects/guard", "effects/gather", "effects/dust" }
local APPEAR_SECONDS = 0.8

local fighters, computers, appearing
local GetCommands -- of the fight that is on: gives a step's commands, or nil if it has to wait
local owedSeconds, resultSeconds, secondsSinceStep = 0, 0, 0

-- While the person is away, the computer plays for them and asks for the rematches.
local function GetOwnCommand(side)
  local command = controls.GetCommand()
  if not controls.IsAway() then return command end
  return resultSeconds > REMATCH_SECONDS and Command.Rematch or computers[side]:GetCommand()
end

local function AgainstComputer() return { GetOwnCommand(1), computers[2]:GetCommand() } end

local function AgainstRival() return versus.Exchange(function() return GetOwnCommand(versus.side) end) end

local function Fight(Source, ownSide)
  GetCommands, owedSeconds, secondsSinceStep = Source, 0, 0
  computers = { Computer.New(fighters[1], SEEDS[1]), Computer.New(fighters[2], SEEDS[2]) }
  duel.Begin(unpack(fighters))
  title.Hide()
  hud.Show(ownSide)
  -- The fighters burn into sight; the same material stands for all three kinds of surface.
  for _, fighter in ipairs(fighters) do
    BasicTool.MainDissolveSimple({ appearing, appearing, appearing }, fighter.object, APPEAR_SECONDS, true, nil)
  end
end

local function ShowTitle(message)
  if GetCommands == AgainstRival then versus.Leave() end
  GetCommands = nil
  duel.Begin(unpack(fighters))
  hud.Hide()
  title.Show(message)
end

-- The battle takes fixed steps, however long the frames are. A step is due once half of it is owed,
-- so that frames of about that length take one each, and not now none and now two.
local function StepBattle(seconds)
  secondsSinceStep = secondsSinceStep + seconds
  owedSeconds = math.min(owedSeconds + seconds, MOST_STEPS_IN_A_FRAME * STEP_PERIOD)
  while owedSeconds > STEP_PERIOD / 2 do
    local commands = GetCommands()
    if not commands then return end
    owedSeconds, secondsSinceStep = owedSeconds - STEP_PERIOD, 0
    duel.Step(commands)
  end
end

local function OnEveryFrame()
  local seconds = Velto.Time.deltaTime
  if not GetCommands then
    for _, fighter in ipairs(fighters) do fighter:Animate(seconds) end
    return title.Update()
  end
  if GetCommands == AgainstRival and versus.failure then return ShowTitle(versus.failure) end
  StepBattle(seconds)
  resultSeconds = duel.isOver and resultSeconds + seconds or 0
  hud.Update(secondsSinceStep > STALL_SECONDS)
end

local function SetUp(stage, ember, frost, ui, dissolve)
  local camera = Velto.Object.Instantiate(stage).transform:Find("Camera").sceneObject
  fighters = { Fighter.New(ember, 1, FIREBALLS[1]), Fighter.New(frost, 2, FIREBALLS[2]) }
  appearing = dissolve
  BasicTool.AddUltimateBattleCamCS(camera)
  BasicTool.SetIsPVP(true, -CAMERA_WALL, CAMERA_WALL)
  BasicTool.SetCameraPlayer(fighters[1].object)
  BasicTool.SetCameraEnemy(fighters[2].object)
  BasicTool.SetHaveBossToCam(true) -- or the camera would follow the player alone

  local screen = Velto.Object.Instantiate(ui, Velto.SceneObject.Find("UI/Canvas").transform)
  screen.name = "screen" -- the swipe detector finds the buttons by their path
  controls.Attach(screen.transform:Find("BattleWindow"))
  hud.Attach(screen.transform:Find("BattleWindow"), ShowTitle)
  title.Attach(screen.transform:Find("Title"),
    function() Fight(AgainstComputer, 1) end, function() Fight(AgainstRival, versus.side) end)
end

-- Calls a loader with a callback as its last argument, and waits for what that is given.
local function Await(Load, ...)
  local arguments, results = { ... }, nil
  table.insert(arguments, function(...) results = { ... } end)
  Load(unpack(arguments))
  while not results do coroutine.yield() end
  return unpack(results)
end

local function Start()
  local effects = XEffectManager.Instance
  local templates = Await(XRes.LoadMultiAsync,
    { "stage/terrace", "fighters/ember", "fighters/frost", "ui/screen", "fighters/dissolve" })
  Await(effects.PreloadEffectPrefabs, effects, SPARKS)
  Await(effects.PreloadBulletPrefabs, effects, FIREBALLS) -- a load in mid-fight would end at different steps
  sound.Register()
  SetUp(unpack(templates))
  coroutine.yield() -- fighters are ready after their first frame

  Velto.Object.Destroy(Velto.SceneObject.Find("UI/Canvas/BootScreen"))
  ShowTitle()
  LuaComponent.Bind(Velto.SceneObject("Game"), {}, { { LuaComponentFunc.OnEveryFrame, OnEveryFrame } })
end

function main()
  Velto.StartTask(Start)
  return true
end
