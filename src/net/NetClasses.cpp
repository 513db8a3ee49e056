/*
 * Registers LuaPacket, LuaMiniPacket and Server as script classes in the caller's list.
 */
#include "net/NetClasses.h"

#include "net/Server.h"
#include "scripting/bridge/LuaPacket.h"

void AddNetClasses(velto::ClassList& list) { list.Script<LuaPacket, LuaMiniPacket, Server>(); }
