-- Health bars, the announcer and the result. It watches the fight and never changes it.

local Command = require "command"
local Fighter = require "fighter"
local controls = require "controls"
local duel = require "duel"
local sound = require "sound"
local UI = Velto.UI

local hud = {}
local window, bars, banner, hint, waiting, result, Leave
local announced

local function Child(path) return window:Find(path).sceneObject end
local function Find(path, class) return window:Find(path):GetComponent(class) end

local function Rematch() controls.Request(Command.Rematch) end

function hud.Attach(transform, OnLeave)
  window, Leave, bars = transform, OnLeave, {}
  for side, path in ipairs { "LeftBar", "RightBar" } do
    bars[side] = { fill = Find(path .. "/Fill", UI.Image), trail = Find(path .. "/Trail", UI.Image) }
  end
  banner = Find("Banner", UI.Text)
  hint, waiting, result = Child("Hint"), Child("Waiting"), Child("Result")
  Find("Result/Rematch", UI.Button).onClick:AddListener(Rematch)
  Find("Result/Title", UI.Button).onClick:AddListener(function() Leave() end)
end

function hud.Show(ownSide)
  for side, path in ipairs { "Names/Left", "Names/Right" } do
    Find(path, UI.Text).text = duel.fighters[side].name:upper() .. (side == ownSide and "  (you)" or "")
  end
  announced = nil
  window.sceneObject:SetActive(true)
end

function hud.Hide() window.sceneObject:SetActive(false) end

-- The bar drops at once, and a trail follows it.
local function ShowHealth(bar, health)
  if health == bar.health then return end
  bar.health = health
  GameTween.Kill(bar.fill)
  GameTween.Kill(bar.trail)
  GameTween.DOFillAmount(bar.fill, health / Fighter.HEALTH, 0.1)
  GameTween.DOFillAmount(bar.trail, health / Fighter.HEALTH, 0.4):SetDelay(0.4)
end

local function Announce(text, fades)
  if text == announced then return end
  announced, banner.text, banner.color = text, text, Color.white
  banner.transform.localScale = Vector3(2, 2, 1)
  GameTween.Kill(banner)
  GameTween.DOScale(banner.transform, 1, 0.25):SetEase(XEase.OutBack)
  if fades then GameTween.DOFade(banner, 0, 0.3):SetDelay(0.5) end
  if fades or duel.isOver then sound.Play("gong") end
end

function hud.Update(isStalled)
  for side, fighter in ipairs(duel.fighters) do ShowHealth(bars[side], fighter.health) end
  hint:SetActive(controls.IsAway())
  waiting:SetActive(isStalled)
  result:SetActive(duel.isOver)
  if duel.isOver then
    Announce(duel.winner and duel.winner.name:upper() .. " WINS" or "DRAW", false)
    if controls.IsConfirming() then Rematch() end
  else
    Announce(duel.IsUnderWay() and "FIGHT!" or "READY", duel.IsUnderWay())
  end
  if controls.IsLeaving() then Leave() end
end

return hud
