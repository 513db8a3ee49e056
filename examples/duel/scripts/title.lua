-- The title screen, which also waits for a rival.

local controls = require "controls"
local versus = require "versus"
local Input, Key = Velto.Input, Velto.KeyCode

local title = {}
local window, status, FightComputer, FightRival
local isSearching = false

local function Search()
  isSearching, status.text = true, "Waiting for a rival..."
  versus.Join()
end

local function PlayAlone()
  if isSearching then versus.Leave() end
  FightComputer()
end

function title.Attach(transform, OnComputer, OnRival)
  window, FightComputer, FightRival = transform, OnComputer, OnRival
  status = window:Find("Status"):GetComponent(Velto.UI.Text)
  window:Find("Fight"):GetComponent(Velto.UI.Button).onClick:AddListener(PlayAlone)
  window:Find("Versus"):GetComponent(Velto.UI.Button).onClick:AddListener(Search)
end

function title.Show(message)
  isSearching, status.text = false, message or ""
  window.sceneObject:SetActive(true)
  local name = window:Find("Name")
  name.localScale = Vector3(1.6, 1.6, 1)
  GameTween.DOScale(name, 1, 0.5):SetEase(XEase.OutBack)
end

function title.Hide() window.sceneObject:SetActive(false) end

function title.Update()
  if isSearching and versus.side then return FightRival() end
  if isSearching and versus.failure then return title.Show(versus.failure) end
  if Input.GetKeyDown(Key.V) then return Search() end
  if controls.IsConfirming() or (controls.IsAway() and not isSearching) then PlayAlone() end
end

return title
