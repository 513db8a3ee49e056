-- Lockstep through relay.py. Only commands travel, and a step waits until both sides' are here.

local Command = require "command"

local KCP = 3
local LOST, UNREACHABLE = 2, 4 -- the connection's own events
local PAIRED, COMMAND, RIVAL_LEFT = 100, 101, 102
local DELAY_STEPS = 3 -- a command is sent this far ahead, which hides that much of the round trip

local versus = {}
local server, queues

local function OnPacket(packet)
  local kind = packet:Type()
  if kind == PAIRED then
    versus.side = packet:ReadByte() == 1 and 1 or 2
  elseif kind == COMMAND and versus.side then
    table.insert(queues[3 - versus.side], packet:ReadByte())
  elseif kind == LOST or kind == UNREACHABLE or kind == RIVAL_LEFT then
    versus.failure = kind == RIVAL_LEFT and "Your rival has left." or "The relay does not answer."
  end
end

-- Sets `side` once the relay has found a rival, or else `failure`.
function versus.Join()
  versus.side, versus.failure, queues = nil, nil, { {}, {} }
  for step = 1, DELAY_STEPS do queues[1][step], queues[2][step] = Command.Wait, Command.Wait end

  server = server or Server(KCP, false, OnPacket)
  server:Disconnect()
  server:Activate()
  server:SetUserData(1, 0, 0, 0)
  server:Connect(nil, GamePrefs.GetString("RelayHost", "127.0.0.1"), GamePrefs.GetInt("RelayPort", 20001))
end

-- The connection stays until the next Join, so that this gets through.
function versus.Leave()
  if server.Online then server:Send(LuaPacket(RIVAL_LEFT)) end
  server:Deactivate()
end

-- The next step's commands, or nil while the rival's is on its way.
function versus.Exchange(GetOwnCommand)
  if #queues[3 - versus.side] == 0 then return nil end
  local command, packet = GetOwnCommand(), LuaPacket(COMMAND)
  packet:WriteByte(command)
  server:Send(packet)
  table.insert(queues[versus.side], command)
  return { table.remove(queues[1], 1), table.remove(queues[2], 1) }
end

return versus
