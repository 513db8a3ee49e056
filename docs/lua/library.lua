---@meta
-- What the prelude defines in Lua. The engine's classes are in classes.lua.

Velto, Velto.UI = {}, {}

---A class table, or a class's name.
---@alias Velto.Class table|string

---Runs the routine as a task. It yields a wait, a request, a task, or nothing for one frame.
---@overload fun(owner: Velto.Component, routine: function, ...: any): Velto.Task
---@param routine function
---@return Velto.Task
function Velto.StartTask(routine, ...) end

---@class json
---@field encode fun(value: any): string
---@field decode fun(text: string): any
---@field null table # Stands for JSON's null.
json = {}

---@class Velto.Vector2
---@field x number
---@field y number
---@field magnitude number # (read only)
---@field sqrMagnitude number # (read only)
---@field normalized Velto.Vector2 # (read only)
---@field zero Velto.Vector2 # (static)
---@field one Velto.Vector2 # (static)
---@field right Velto.Vector2 # (static)
---@field left Velto.Vector2 # (static)
---@field up Velto.Vector2 # (static)
---@field down Velto.Vector2 # (static)
---@field Dot fun(p: Velto.Vector2, q: Velto.Vector2): number
---@field Lerp fun(p: Velto.Vector2, q: Velto.Vector2, t: number): Velto.Vector2
---@field LerpUnclamped fun(p: Velto.Vector2, q: Velto.Vector2, t: number): Velto.Vector2
---@field Clone fun(p: Velto.Vector2): Velto.Vector2
---@field ToString fun(p: Velto.Vector2): string
---@field Set fun(p: Velto.Vector2, x: number, y: number)
---@field Distance fun(p: Velto.Vector2, q: Velto.Vector2): number
---@field Normalize fun(p: Velto.Vector2): Velto.Vector2
---@field Scale fun(p: Velto.Vector2, q: Velto.Vector2): Velto.Vector2
---@field Min fun(p: Velto.Vector2, q: Velto.Vector2): Velto.Vector2
---@field Max fun(p: Velto.Vector2, q: Velto.Vector2): Velto.Vector2
---@field Reflect fun(p: Velto.Vector2, normal: Velto.Vector2): Velto.Vector2
---@field Project fun(p: Velto.Vector2, axis: Velto.Vector2): Velto.Vector2
---@field ClampMagnitude fun(p: Velto.Vector2, limit: number): Velto.Vector2
---@field MoveTowards fun(p: Velto.Vector2, target: Velto.Vector2, step: number): Velto.Vector2
---@field Angle fun(p: Velto.Vector2, q: Velto.Vector2): number
---@field SignedAngle fun(p: Velto.Vector2, q: Velto.Vector2): number
---@operator add(Velto.Vector2): Velto.Vector2
---@operator sub(Velto.Vector2): Velto.Vector2
---@operator mul(number|Velto.Vector2): Velto.Vector2
---@operator div(number): Velto.Vector2
---@operator unm: Velto.Vector2
---@overload fun(x?: number, y?: number): Velto.Vector2
Velto.Vector2 = {}
Vector2 = Velto.Vector2

---@class Velto.Vector3
---@field x number
---@field y number
---@field z number
---@field magnitude number # (read only)
---@field sqrMagnitude number # (read only)
---@field normalized Velto.Vector3 # (read only)
---@field zero Velto.Vector3 # (static)
---@field one Velto.Vector3 # (static)
---@field right Velto.Vector3 # (static)
---@field left Velto.Vector3 # (static)
---@field up Velto.Vector3 # (static)
---@field down Velto.Vector3 # (static)
---@field forward Velto.Vector3 # (static)
---@field back Velto.Vector3 # (static)
---@field Dot fun(p: Velto.Vector3, q: Velto.Vector3): number
---@field Lerp fun(p: Velto.Vector3, q: Velto.Vector3, t: number): Velto.Vector3
---@field LerpUnclamped fun(p: Velto.Vector3, q: Velto.Vector3, t: number): Velto.Vector3
---@field Clone fun(p: Velto.Vector3): Velto.Vector3
---@field ToString fun(p: Velto.Vector3): string
---@field Set fun(p: Velto.Vector3, x: number, y: number, z: number)
---@field Distance fun(p: Velto.Vector3, q: Velto.Vector3): number
---@field Normalize fun(p: Velto.Vector3): Velto.Vector3
---@field Scale fun(p: Velto.Vector3, q: Velto.Vector3): Velto.Vector3
---@field Min fun(p: Velto.Vector3, q: Velto.Vector3): Velto.Vector3
---@field Max fun(p: Velto.Vector3, q: Velto.Vector3): Velto.Vector3
---@field Reflect fun(p: Velto.Vector3, normal: Velto.Vector3): Velto.Vector3
---@field Project fun(p: Velto.Vector3, axis: Velto.Vector3): Velto.Vector3
---@field ClampMagnitude fun(p: Velto.Vector3, limit: number): Velto.Vector3
---@field MoveTowards fun(p: Velto.Vector3, target: Velto.Vector3, step: number): Velto.Vector3
---@field Angle fun(p: Velto.Vector3, q: Velto.Vector3): number
---@field Cross fun(p: Velto.Vector3, q: Velto.Vector3): Velto.Vector3
---@field ProjectOnPlane fun(p: Velto.Vector3, normal: Velto.Vector3): Velto.Vector3
---@field SignedAngle fun(p: Velto.Vector3, q: Velto.Vector3, axis: Velto.Vector3): number
---@field Slerp fun(p: Velto.Vector3, q: Velto.Vector3, t: number): Velto.Vector3
---@operator add(Velto.Vector3): Velto.Vector3
---@operator sub(Velto.Vector3): Velto.Vector3
---@operator mul(number|Velto.Vector3): Velto.Vector3
---@operator div(number): Velto.Vector3
---@operator unm: Velto.Vector3
---@overload fun(x?: number, y?: number, z?: number): Velto.Vector3
Velto.Vector3 = {}
Vector3 = Velto.Vector3

---@class Velto.Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field magnitude number # (read only)
---@field sqrMagnitude number # (read only)
---@field normalized Velto.Vector4 # (read only)
---@field zero Velto.Vector4 # (static)
---@field one Velto.Vector4 # (static)
---@field Dot fun(p: Velto.Vector4, q: Velto.Vector4): number
---@field Lerp fun(p: Velto.Vector4, q: Velto.Vector4, t: number): Velto.Vector4
---@field LerpUnclamped fun(p: Velto.Vector4, q: Velto.Vector4, t: number): Velto.Vector4
---@field Clone fun(p: Velto.Vector4): Velto.Vector4
---@field ToString fun(p: Velto.Vector4): string
---@field Set fun(p: Velto.Vector4, x: number, y: number, z: number, w: number)
---@field Distance fun(p: Velto.Vector4, q: Velto.Vector4): number
---@field Normalize fun(p: Velto.Vector4): Velto.Vector4
---@field Scale fun(p: Velto.Vector4, q: Velto.Vector4): Velto.Vector4
---@field Min fun(p: Velto.Vector4, q: Velto.Vector4): Velto.Vector4
---@field Max fun(p: Velto.Vector4, q: Velto.Vector4): Velto.Vector4
---@field Reflect fun(p: Velto.Vector4, normal: Velto.Vector4): Velto.Vector4
---@field Project fun(p: Velto.Vector4, axis: Velto.Vector4): Velto.Vector4
---@field ClampMagnitude fun(p: Velto.Vector4, limit: number): Velto.Vector4
---@field MoveTowards fun(p: Velto.Vector4, target: Velto.Vector4, step: number): Velto.Vector4
---@field Angle fun(p: Velto.Vector4, q: Velto.Vector4): number
---@operator add(Velto.Vector4): Velto.Vector4
---@operator sub(Velto.Vector4): Velto.Vector4
---@operator mul(number|Velto.Vector4): Velto.Vector4
---@operator div(number): Velto.Vector4
---@operator unm: Velto.Vector4
---@overload fun(x?: number, y?: number, z?: number, w?: number): Velto.Vector4
Velto.Vector4 = {}
Vector4 = Velto.Vector4

---@class Velto.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field magnitude number # (read only)
---@field sqrMagnitude number # (read only)
---@field normalized Velto.Quaternion # (read only)
---@field eulerAngles Velto.Vector3 # (read only)
---@field identity Velto.Quaternion # (static)
---@field Dot fun(p: Velto.Quaternion, q: Velto.Quaternion): number
---@field Lerp fun(p: Velto.Quaternion, q: Velto.Quaternion, t: number): Velto.Quaternion
---@field LerpUnclamped fun(p: Velto.Quaternion, q: Velto.Quaternion, t: number): Velto.Quaternion
---@field Clone fun(p: Velto.Quaternion): Velto.Quaternion
---@field ToString fun(p: Velto.Quaternion): string
---@field Set fun(p: Velto.Quaternion, x: number, y: number, z: number, w: number)
---@field Inverse fun(q: Velto.Quaternion): Velto.Quaternion
---@field Angle fun(p: Velto.Quaternion, q: Velto.Quaternion): number
---@field Slerp fun(p: Velto.Quaternion, q: Velto.Quaternion, t: number): Velto.Quaternion
---@field RotateTowards fun(p: Velto.Quaternion, q: Velto.Quaternion, degrees: number): Velto.Quaternion
---@field AngleAxis fun(degrees: number, axis: Velto.Vector3): Velto.Quaternion
---@field Euler fun(x: number, y: number, z: number): Velto.Quaternion
---@field Euler fun(angles: Velto.Vector3): Velto.Quaternion
---@field FromToRotation fun(from: Velto.Vector3, to: Velto.Vector3): Velto.Quaternion
---@field LookRotation fun(forward: Velto.Vector3, up?: Velto.Vector3): Velto.Quaternion
---@operator mul(Velto.Quaternion): Velto.Quaternion
---@operator mul(Velto.Vector3): Velto.Vector3
---@overload fun(x?: number, y?: number, z?: number, w?: number): Velto.Quaternion
Velto.Quaternion = {}
Quaternion = Velto.Quaternion

---@class Velto.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field grayscale number # (read only)
---@field white Velto.Color # (static)
---@field black Velto.Color # (static)
---@field gray Velto.Color # (static)
---@field clear Velto.Color # (static)
---@field red Velto.Color # (static)
---@field green Velto.Color # (static)
---@field blue Velto.Color # (static)
---@field yellow Velto.Color # (static)
---@field cyan Velto.Color # (static)
---@field magenta Velto.Color # (static)
---@field Dot fun(p: Velto.Color, q: Velto.Color): number
---@field Lerp fun(p: Velto.Color, q: Velto.Color, t: number): Velto.Color
---@field LerpUnclamped fun(p: Velto.Color, q: Velto.Color, t: number): Velto.Color
---@field Clone fun(p: Velto.Color): Velto.Color
---@field ToString fun(p: Velto.Color): string
---@field Set fun(p: Velto.Color, r: number, g: number, b: number, a: number)
---@operator add(Velto.Color): Velto.Color
---@operator sub(Velto.Color): Velto.Color
---@operator mul(number|Velto.Color): Velto.Color
---@operator div(number): Velto.Color
---@operator unm: Velto.Color
---@overload fun(r?: number, g?: number, b?: number, a?: number): Velto.Color
Velto.Color = {}
Color = Velto.Color

-- `bit` is LuaJIT's, which LuaLS knows.
