-- The title screen, which also waits for a rival.

local controls = require "controls"
local versus = require "versus"
local Input, Key = Velto.Input, Velto.KeyCode

local title = {}
local window, status, FightComputer, FightRival
local isSearching = false

-- Each fighter is a variant of the wardrobe's hero; the viewer keeps both, one for each path.
local SHOWCASE = { { "wardrobe/hero/simple_ember", "m00v00" }, { "wardrobe/hero/simple_frost", "m01v00" } }
local SHOWCASE_SECONDS = 4
local showcase, shown, shownSeconds = nil, 1, 0
local function Ignore() end

local function ShowFighter(index)
  shown, shownSeconds = index, 0
  local path, variant = unpack(SHOWCASE[index])
  showcase:LoadModel(path, "wardrobe/hero/config", variant, Ignore, Ignore)
end

local function Search()
  if isSearching then return end -- or the relay would pair this player with their own first call
  isSearching, status.text = true, "Waiting for a rival..."
  versus.Join()
end

local function StopSearching()
  if isSearching then versus.Leave() end
  isSearching, status.text = false, ""
end

local function PlayAlone()
  StopSearching()
  FightComputer()
end

function title.Attach(transform, OnComputer, OnRival)
  window, FightComputer, FightRival = transform, OnComputer, OnRival
  status = window:Find("Status"):GetComponent(Velto.UI.Text)
  window:Find("Fight"):GetComponent(Velto.UI.Button).onClick:AddListener(PlayAlone)
  window:Find("Versus"):GetComponent(Velto.UI.Button).onClick:AddListener(Search)
  showcase = window:Find("Showcase/Viewer"):GetComponent(UIModel)
  ShowFighter(1)
end

function title.Show(message)
  isSearching, status.text = false, message or ""
  controls.Wake() -- time to read it
  window.sceneObject:SetActive(true)
  local name = window:Find("Name")
  name.localScale = Vector3(1.6, 1.6, 1)
  GameTween.DOScale(name, 1, 0.5):SetEase(XEase.OutBack)
end

function title.Hide() window.sceneObject:SetActive(false) end

function title.Update()
  shownSeconds = shownSeconds + Velto.Time.deltaTime
  if shownSeconds > SHOWCASE_SECONDS then ShowFighter(shown % #SHOWCASE + 1) end
  if isSearching then controls.Wake() end -- who waits for a rival wants to play
  if isSearching and versus.side then return FightRival() end
  if isSearching and versus.failure then return title.Show(versus.failure) end
  if Input.GetKeyDown(Key.V) then return Search() end
  if controls.IsLeaving() then return StopSearching() end
  if controls.IsConfirming() or controls.IsAway() then PlayAlone() end
end

return title
