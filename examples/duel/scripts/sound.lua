-- The sounds that scripts play. Those of the moves are events of their clips.

local sound = { Play = XAudioManager.Play }

function sound.Register()
  for id, name in ipairs { "hit", "guard", "gong" } do
    XAudioManager.RegisterConfig(id, name, "sounds/" .. name, false)
  end
end

return sound
