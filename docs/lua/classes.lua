---@meta
-- Made from the class descriptions by `./dev reference`. Do not edit.

---@class Velto.Object : Velto.Shared
---@field name string
---@field isDoomed boolean # (read only)
---@field GetInstanceID fun(self: Velto.Object): integer
---@field ToString fun(self: Velto.Object): string
---@field Exists fun(object?: Velto.Object): boolean # False for nil and for an object that has been destroyed.
---@field Destroy fun(object?: Velto.Object, delay?: number) # Destroys the object at the end of the frame, or after so many seconds.
---@field DestroyImmediate fun(object?: Velto.Object)
---@field Instantiate fun(original: Velto.Object): Velto.Object
---@field Instantiate fun(original: Velto.Object, parent?: Velto.Transform): Velto.Object
---@field Instantiate fun(original: Velto.Object, position: Velto.Vector3, rotation: Velto.Quaternion, parent?: Velto.Transform): Velto.Object
---@field KeepAcrossLoads fun(object: Velto.Object)
---@field FindAll fun(class: Velto.Class, includeInactive?: boolean): Velto.Component[] # Every component of the class in the scene.
Velto.Object = {}

---@class Velto.Component : Velto.Object
---@field sceneObject Velto.SceneObject # (read only)
---@field transform Velto.Transform # (read only)
---@field tag string # (read only)
---@field GetComponent fun(self: Velto.Component, class: Velto.Class): Velto.Component
---@field GetComponents fun(self: Velto.Component, class: Velto.Class): Velto.Component[]
---@field GetComponentInChildren fun(self: Velto.Component, class: Velto.Class, includeInactive?: boolean): Velto.Component
---@field GetComponentsInChildren fun(self: Velto.Component, class: Velto.Class, includeInactive?: boolean): Velto.Component[]
---@field GetComponentInParent fun(self: Velto.Component, class: Velto.Class): Velto.Component
---@field CompareTag fun(self: Velto.Component, tag: string): boolean
Velto.Component = {}

---@class Velto.Behaviour : Velto.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean # (read only)
Velto.Behaviour = {}

---@class Velto.ScriptBehaviour : Velto.Behaviour
---@field StopAllTasks fun(self: Velto.ScriptBehaviour)
Velto.ScriptBehaviour = {}

---@class Velto.SceneObject : Velto.Object
---@field transform Velto.Transform # (read only)
---@field sceneObject Velto.SceneObject # (read only)
---@field layer integer
---@field tag string
---@field activeSelf boolean # (read only)
---@field activeInHierarchy boolean # (read only)
---@field isTemplate boolean # (read only)
---@field SetActive fun(self: Velto.SceneObject, active: boolean)
---@field AddComponent fun(self: Velto.SceneObject, class: Velto.Class): Velto.Component
---@field SendMessage fun(self: Velto.SceneObject, method: string, value?: any): boolean # Calls the method on every component that has it, and says whether one had.
---@field Find fun(path: string): Velto.SceneObject # The oldest active object of this name or path.
---@field GetComponent fun(self: Velto.SceneObject, class: Velto.Class): Velto.Component
---@field GetComponents fun(self: Velto.SceneObject, class: Velto.Class): Velto.Component[]
---@field GetComponentInChildren fun(self: Velto.SceneObject, class: Velto.Class, includeInactive?: boolean): Velto.Component
---@field GetComponentsInChildren fun(self: Velto.SceneObject, class: Velto.Class, includeInactive?: boolean): Velto.Component[]
---@field GetComponentInParent fun(self: Velto.SceneObject, class: Velto.Class): Velto.Component
---@field CompareTag fun(self: Velto.SceneObject, tag: string): boolean
---@overload fun(name?: string, parent?: Velto.Transform): Velto.SceneObject
Velto.SceneObject = {}

---@class Velto.Transform : Velto.Component
---@field localPosition Velto.Vector3
---@field localScale Velto.Vector3
---@field localRotation Velto.Quaternion
---@field localEulerAngles Velto.Vector3
---@field position Velto.Vector3
---@field rotation Velto.Quaternion
---@field eulerAngles Velto.Vector3
---@field worldScale Velto.Vector3 # (read only)
---@field right Velto.Vector3
---@field up Velto.Vector3
---@field forward Velto.Vector3
---@field localToWorldMatrix Velto.Matrix4x4 # (read only)
---@field worldToLocalMatrix Velto.Matrix4x4 # (read only)
---@field parent Velto.Transform
---@field root Velto.Transform # (read only)
---@field childCount integer # (read only)
---@field TransformPoint fun(self: Velto.Transform, point: Velto.Vector3): Velto.Vector3
---@field TransformVector fun(self: Velto.Transform, vector: Velto.Vector3): Velto.Vector3
---@field TransformDirection fun(self: Velto.Transform, direction: Velto.Vector3): Velto.Vector3
---@field InverseTransformPoint fun(self: Velto.Transform, point: Velto.Vector3): Velto.Vector3
---@field InverseTransformVector fun(self: Velto.Transform, vector: Velto.Vector3): Velto.Vector3
---@field InverseTransformDirection fun(self: Velto.Transform, direction: Velto.Vector3): Velto.Vector3
---@field Translate fun(self: Velto.Transform, offset: Velto.Vector3, space?: Velto.Space)
---@field Translate fun(self: Velto.Transform, x: number, y: number, z: number, space?: Velto.Space)
---@field Rotate fun(self: Velto.Transform, eulerAngles: Velto.Vector3, space?: Velto.Space)
---@field Rotate fun(self: Velto.Transform, x: number, y: number, z: number, space?: Velto.Space)
---@field RotateAround fun(self: Velto.Transform, point: Velto.Vector3, axis: Velto.Vector3, degrees: number)
---@field LookAt fun(self: Velto.Transform, target: Velto.Transform, up?: Velto.Vector3)
---@field LookAt fun(self: Velto.Transform, point: Velto.Vector3, up?: Velto.Vector3)
---@field SetParent fun(self: Velto.Transform, parent?: Velto.Transform, keepWorldPose?: boolean)
---@field GetChild fun(self: Velto.Transform, index: integer): Velto.Transform # The first child is 0.
---@field GetSiblingIndex fun(self: Velto.Transform): integer
---@field SetSiblingIndex fun(self: Velto.Transform, index: integer)
---@field SetAsFirstSibling fun(self: Velto.Transform)
---@field SetAsLastSibling fun(self: Velto.Transform)
---@field IsChildOf fun(self: Velto.Transform, ancestor: Velto.Transform): boolean
---@field Find fun(self: Velto.Transform, path: string): Velto.Transform
Velto.Transform = {}

---@enum Velto.Space
Velto.Space = {
  World = 0,
  Self = 1,
}

---Something that finishes later. A task can wait for it.
---@class Velto.Waitable : Velto.Shared
---@field isDone boolean # (read only)
Velto.Waitable = {}

---@class Velto.Task : Velto.Waitable
---@field Stop fun(self: Velto.Task)
Velto.Task = {}

---@class Velto.Time
---@field time number # (static) (read only)
---@field deltaTime number # (static) (read only)
---@field fixedTime number # (static) (read only) The game time of the last physics step, also outside the steps.
---@field unscaledTime number # (static) (read only)
---@field unscaledDeltaTime number # (static) (read only)
---@field timeSinceSceneLoad number # (static) (read only)
---@field realtimeSinceStartup number # (static) (read only) The wall clock, also when frames have a fixed length.
---@field frameCount integer # (static) (read only)
---@field timeScale number # (static)
---@field physicsStep number # (static) The length of a physics step, in seconds of game time.
Velto.Time = {}

---The names of the 32 layers. A mask is an integer with one bit for each layer.
---@class Velto.LayerMask
---@field NameToLayer fun(name: string): integer
---@field LayerToName fun(layer: integer): string
---@field GetMask fun(names: string[]): integer
---@field GetMask fun(name: string): integer
Velto.LayerMask = {}

---@class Velto.Application
---@field platform Velto.RuntimePlatform # (static) (read only)
---@field internetReachability Velto.NetworkReachability # (static) (read only)
---@field persistentDataPath string # (static) (read only)
---@field targetFrameRate integer # (static)
---@field isFocused boolean # (static) (read only)
---@field OpenUrl fun(url: string): boolean # Opens a web page or a store's page outside the game.
---@field Quit fun() # Ends the run after this frame.
Velto.Application = {}

---@enum Velto.RuntimePlatform
Velto.RuntimePlatform = {
  MacEditor = 0,
  Mac = 1,
  Windows = 2,
  WindowsEditor = 3,
  IPhone = 4,
  Android = 5,
  Linux = 6,
}

---@enum Velto.NetworkReachability
Velto.NetworkReachability = {
  None = 0,
  Mobile = 1,
  Wifi = 2,
}

---Math in single precision, as the engine computes it.
---@class Velto.Mathf
---@field PI number # (static) (read only)
---@field Deg2Rad number # (static) (read only)
---@field Rad2Deg number # (static) (read only)
---@field Infinity number # (static) (read only)
---@field Abs fun(x: number): number
---@field Sign fun(x: number): number
---@field Min fun(a: number, b: number): number
---@field Max fun(a: number, b: number): number
---@field Sqrt fun(x: number): number
---@field Pow fun(x: number, power: number): number
---@field Exp fun(x: number): number
---@field Log fun(x: number): number
---@field Sin fun(radians: number): number
---@field Cos fun(radians: number): number
---@field Tan fun(radians: number): number
---@field Asin fun(x: number): number
---@field Acos fun(x: number): number
---@field Atan fun(x: number): number
---@field Atan2 fun(y: number, x: number): number
---@field Floor fun(x: number): number
---@field Ceil fun(x: number): number
---@field Round fun(x: number): number # Halves go to the even neighbour.
---@field FloorToInt fun(x: number): integer
---@field CeilToInt fun(x: number): integer
---@field RoundToInt fun(x: number): integer
---@field Approximately fun(a: number, b: number): boolean
---@field Clamp fun(x: number, low: number, high: number): number
---@field Clamp01 fun(x: number): number
---@field Lerp fun(from: number, to: number, t: number): number
---@field LerpUnclamped fun(from: number, to: number, t: number): number
---@field LerpAngle fun(from: number, to: number, t: number): number
---@field InverseLerp fun(from: number, to: number, x: number): number
---@field MoveTowards fun(current: number, target: number, maxDelta: number): number
---@field SmoothStep fun(from: number, to: number, t: number): number
---@field Repeat fun(time: number, length: number): number
---@field PingPong fun(time: number, length: number): number
---@field DeltaAngle fun(from: number, to: number): number
---@field SmoothDamp fun(current: number, target: number, velocity: number, smoothTime: number, maxSpeed: number, deltaTime: number): number, number # Gives the new value and the new velocity.
Velto.Mathf = {}

---The game's generator. One seed gives one sequence on every machine.
---@class Velto.Random
---@field value number # (static) (read only)
---@field insideUnitCircle Velto.Vector2 # (static) (read only)
---@field insideUnitSphere Velto.Vector3 # (static) (read only)
---@field Seed fun(seed: integer)
---@field Range fun(from: number, to: number): number
---@field RangeInt fun(first: integer, limit: integer): integer # A whole number from `first` up to, but not including, `limit`.
Velto.Random = {}

---@class Velto.ColorUtility
---@field FromHtml fun(text: string): Velto.Color? # Reads "#rgb", "#rrggbb", either with alpha, or a name. Gives nil for anything else.
---@field ToHtml fun(color: Velto.Color): string
Velto.ColorUtility = {}

---@class Velto.Matrix4x4
---@field identity Velto.Matrix4x4 # (static) (read only)
---@field inverse Velto.Matrix4x4 # (read only)
---@field transpose Velto.Matrix4x4 # (read only)
---@field columns Velto.Vector4[]
---@field getItem fun(self: Velto.Matrix4x4, row: integer, column: integer): number
---@field setItem fun(self: Velto.Matrix4x4, row: integer, column: integer, value: number)
---@field MultiplyPoint fun(self: Velto.Matrix4x4, point: Velto.Vector3): Velto.Vector3
---@field MultiplyPoint3x4 fun(self: Velto.Matrix4x4, point: Velto.Vector3): Velto.Vector3
---@field MultiplyVector fun(self: Velto.Matrix4x4, vector: Velto.Vector3): Velto.Vector3
---@field TRS fun(position: Velto.Vector3, rotation: Velto.Quaternion, scale: Velto.Vector3): Velto.Matrix4x4
---@field Perspective fun(fieldOfView: number, aspect: number, near: number, far: number): Velto.Matrix4x4
---@field Ortho fun(left: number, right: number, bottom: number, top: number, near: number, far: number): Velto.Matrix4x4
---@operator mul(Velto.Matrix4x4): Velto.Matrix4x4
---@operator mul(Velto.Vector4): Velto.Vector4
---@overload fun(): Velto.Matrix4x4
Velto.Matrix4x4 = {}

---@class Velto.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Velto.Vector2 # (read only)
---@field max Velto.Vector2 # (read only)
---@field size Velto.Vector2 # (read only)
---@field center Velto.Vector2 # (read only)
---@field xMin number # (read only)
---@field yMin number # (read only)
---@field xMax number # (read only)
---@field yMax number # (read only)
---@field Contains fun(self: Velto.Rect, point: Velto.Vector2): boolean
---@field Overlaps fun(self: Velto.Rect, other: Velto.Rect): boolean
---@field ToString fun(self: Velto.Rect): string
---@overload fun(): Velto.Rect
---@overload fun(x: number, y: number, width: number, height: number): Velto.Rect
Velto.Rect = {}

---@class Velto.Ray
---@field origin Velto.Vector3
---@field direction Velto.Vector3
---@field GetPoint fun(self: Velto.Ray, distance: number): Velto.Vector3
---@overload fun(origin: Velto.Vector3, direction: Velto.Vector3): Velto.Ray
Velto.Ray = {}

---@class Velto.Bounds
---@field center Velto.Vector3
---@field extents Velto.Vector3
---@field size Velto.Vector3
---@field min Velto.Vector3 # (read only)
---@field max Velto.Vector3 # (read only)
---@field Contains fun(self: Velto.Bounds, point: Velto.Vector3): boolean
---@field Intersects fun(self: Velto.Bounds, other: Velto.Bounds): boolean
---@field ClosestPoint fun(self: Velto.Bounds, point: Velto.Vector3): Velto.Vector3
---@field IntersectRay fun(self: Velto.Bounds, ray: Velto.Ray): number? # How far along the ray the box begins, or nil.
---@field Encapsulate fun(self: Velto.Bounds, point: Velto.Vector3)
---@field Encapsulate fun(self: Velto.Bounds, other: Velto.Bounds)
---@overload fun(): Velto.Bounds
---@overload fun(center: Velto.Vector3, size: Velto.Vector3): Velto.Bounds
Velto.Bounds = {}

---@class Velto.BoundingSphere
---@field position Velto.Vector3
---@field radius number
---@overload fun(position: Velto.Vector3, radius: number): Velto.BoundingSphere
Velto.BoundingSphere = {}

---@enum Velto.WrapMode
Velto.WrapMode = {
  Default = 0,
  Once = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
}

---@class Velto.Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@overload fun(time: number, value: number, inTangent?: number, outTangent?: number): Velto.Keyframe
Velto.Keyframe = {}

---@class Velto.AnimationCurve
---@field keys Velto.Keyframe[]
---@field preWrapMode Velto.WrapMode
---@field postWrapMode Velto.WrapMode
---@field length integer # (read only)
---@field Evaluate fun(self: Velto.AnimationCurve, time: number): number
---@field AddKey fun(self: Velto.AnimationCurve, key: Velto.Keyframe): integer
---@field AddKey fun(self: Velto.AnimationCurve, time: number, value: number): integer
---@field RemoveKey fun(self: Velto.AnimationCurve, index: integer)
---@field getItem fun(self: Velto.AnimationCurve, index: integer): Velto.Keyframe
---@field Linear fun(startTime: number, startValue: number, endTime: number, endValue: number): Velto.AnimationCurve
---@field EaseInOut fun(startTime: number, startValue: number, endTime: number, endValue: number): Velto.AnimationCurve
---@overload fun(): Velto.AnimationCurve
---@overload fun(keys: Velto.Keyframe[]): Velto.AnimationCurve
Velto.AnimationCurve = {}

---@class Velto.Asset : Velto.Object
Velto.Asset = {}

---@class Velto.DataAsset : Velto.Asset
Velto.DataAsset = {}

---The content of a file.
---@class Velto.TextAsset : Velto.Asset
---@field bytes Velto.ByteArray # (read only)
---@field text string # (read only)
Velto.TextAsset = {}

---Loading that finishes in a later frame. A task can wait for it.
---@class Velto.AsyncOperation : Velto.Waitable
---@field progress number # (read only)
Velto.AsyncOperation = {}

---@class Velto.AssetRequest : Velto.AsyncOperation
---@field asset Velto.Object # (read only) Nil until it is done, and when there is no such asset.
Velto.AssetRequest = {}

---The built-in resources. Paths ignore case and need no extension.
---@class Velto.Resources
---@field Load fun(path: string, type?: Velto.Class): Velto.Object
---@field LoadAsync fun(path: string, type?: Velto.Class): Velto.AssetRequest
---@field UnloadUnusedAssets fun(): Velto.AsyncOperation
---@field UnloadAsset fun(asset?: Velto.Object)
Velto.Resources = {}

---Replaces the scene, at the start of the next frame.
---@class Velto.SceneManager
---@field activeSceneName string # (static) (read only)
---@field LoadScene fun(name: string)
---@field LoadSceneAsync fun(name: string): Velto.AsyncOperation
Velto.SceneManager = {}

---Facts about the machine that the game runs on.
---@class Velto.SystemInfo
---@field deviceModel string # (static) (read only)
---@field deviceName string # (static) (read only)
---@field deviceUniqueIdentifier string # (static) (read only)
---@field operatingSystem string # (static) (read only)
---@field systemLanguage string # (static) (read only)
---@field processorType string # (static) (read only)
---@field processorCount integer # (static) (read only)
---@field systemMemorySize integer # (static) (read only) In megabytes.
---@field batteryLevel number # (static) (read only) 0 to 1; -1 without a battery.
---@field graphicsDeviceName string # (static) (read only)
---@field graphicsDeviceVendor string # (static) (read only)
---@field graphicsDeviceVersion string # (static) (read only)
---@field maxTextureSize integer # (static) (read only)
---@field supportsGyroscope boolean # (static) (read only)
---@field supportsImageEffects boolean # (static) (read only)
---@field supportsRenderTextures boolean # (static) (read only)
---@field SupportsRenderTextureFormat fun(format: integer): boolean
Velto.SystemInfo = {}

---The picture that the game draws. Input is given in its pixels, from the bottom left.
---@class Velto.Screen
---@field width integer # (static) (read only)
---@field height integer # (static) (read only)
---@field currentResolution Velto.Resolution # (static) (read only)
---@field nativeResolution Velto.Resolution # (static) (read only) The size of the window.
---@field fullScreen boolean # (static) (read only)
---@field dpi number # (static) (read only)
---@field verticalSyncCount integer # (static)
---@field SetResolution fun(width: integer, height: integer, fullScreen?: boolean) # Changes the drawing size. The window keeps its own and shows the picture scaled.
Velto.Screen = {}

---A size in pixels.
---@class Velto.Resolution
---@field width integer
---@field height integer
Velto.Resolution = {}

---Touches, the pointer and keys. The mouse is also a touch, and a touch also the pointer.
---@class Velto.Input
---@field touchCount integer # (static) (read only)
---@field touches Velto.Touch[] # (static) (read only)
---@field touchPressureSupported boolean # (static) (read only)
---@field mousePosition Velto.Vector2 # (static) (read only)
---@field mousePresent boolean # (static) (read only)
---@field mouseScrollDelta Velto.Vector2 # (static) (read only)
---@field anyKey boolean # (static) (read only)
---@field anyKeyDown boolean # (static) (read only)
---@field inputString string # (static) (read only)
---@field events Velto.Event[] # (static) (read only)
---@field GetTouch fun(index: integer): Velto.Touch # Counts from 0, in the order of the finger ids.
---@field GetMouseButton fun(button: integer): boolean
---@field GetMouseButtonDown fun(button: integer): boolean
---@field GetMouseButtonUp fun(button: integer): boolean
---@field GetKey fun(key: Velto.KeyCode): boolean
---@field GetKeyDown fun(key: Velto.KeyCode): boolean
---@field GetKeyUp fun(key: Velto.KeyCode): boolean
---@field GetAxis fun(name: string): number # "Horizontal", "Vertical", "Mouse X", "Mouse Y" or "Mouse ScrollWheel".
Velto.Input = {}

---One finger on the screen, or the mouse while its first button is down.
---@class Velto.Touch
---@field fingerId integer # The lowest number that was free when the touch began.
---@field phase Velto.TouchPhase
---@field position Velto.Vector2
---@field deltaPosition Velto.Vector2
---@field pressure number # 1 is an average press.
Velto.Touch = {}

---@enum Velto.TouchPhase
Velto.TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---@enum Velto.KeyCode
Velto.KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Digit0 = 48,
  Digit1 = 49,
  Digit2 = 50,
  Digit3 = 51,
  Digit4 = 52,
  Digit5 = 53,
  Digit6 = 54,
  Digit7 = 55,
  Digit8 = 56,
  Digit9 = 57,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B = 98,
  C = 99,
  D = 100,
  E = 101,
  F = 102,
  G = 103,
  H = 104,
  I = 105,
  J = 106,
  K = 107,
  L = 108,
  M = 109,
  N = 110,
  O = 111,
  P = 112,
  Q = 113,
  R = 114,
  S = 115,
  T = 116,
  U = 117,
  V = 118,
  W = 119,
  X = 120,
  Y = 121,
  Z = 122,
  Delete = 127,
  Keypad0 = 128,
  Keypad1 = 129,
  Keypad2 = 130,
  Keypad3 = 131,
  Keypad4 = 132,
  Keypad5 = 133,
  Keypad6 = 134,
  Keypad7 = 135,
  Keypad8 = 136,
  Keypad9 = 137,
  KeypadPeriod = 138,
  KeypadDivide = 139,
  KeypadMultiply = 140,
  KeypadMinus = 141,
  KeypadPlus = 142,
  KeypadEnter = 143,
  UpArrow = 144,
  DownArrow = 145,
  RightArrow = 146,
  LeftArrow = 147,
  Insert = 148,
  Home = 149,
  End = 150,
  PageUp = 151,
  PageDown = 152,
  F1 = 153,
  F2 = 154,
  F3 = 155,
  F4 = 156,
  F5 = 157,
  F6 = 158,
  F7 = 159,
  F8 = 160,
  F9 = 161,
  F10 = 162,
  F11 = 163,
  F12 = 164,
  LeftShift = 165,
  RightShift = 166,
  LeftControl = 167,
  RightControl = 168,
  LeftAlt = 169,
  RightAlt = 170,
  CapsLock = 171,
  Menu = 172,
  Mouse0 = 173,
  Mouse1 = 174,
  Mouse2 = 175,
}

---One pointer or keyboard event. Input.events lists those of the frame.
---@class Velto.Event
---@field current Velto.Event? # (static) (read only) The last event of this frame, or nil.
---@field type Velto.EventType
---@field keyCode Velto.KeyCode
---@field text string
---@field mousePosition Velto.Vector2
---@field delta Velto.Vector2
---@field shift boolean
---@field control boolean
---@field alt boolean
Velto.Event = {}

---@enum Velto.EventType
Velto.EventType = {
  MouseDown = 0,
  MouseUp = 1,
  MouseMove = 2,
  MouseDrag = 3,
  KeyDown = 4,
  KeyUp = 5,
  ScrollWheel = 6,
  Text = 7,
}

---The first game controller. While none is connected it reads centred and released.
---@class Velto.Gamepad
---@field isConnected boolean # (static) (read only)
---@field GetAxis fun(axis: Velto.GamepadAxis): number # -1 to 1; up is -1.
---@field IsButtonHeld fun(button: Velto.GamepadButton): boolean
Velto.Gamepad = {}

---@enum Velto.GamepadButton
Velto.GamepadButton = {
  A = 0,
  B = 1,
  X = 2,
  Y = 3,
  L1 = 4,
  R1 = 5,
  L2 = 6,
  R2 = 7,
  Back = 8,
  Start = 9,
}

---@enum Velto.GamepadAxis
Velto.GamepadAxis = {
  HatX = 0,
  HatY = 1,
  StickX = 2,
  StickY = 3,
  RightStickX = 4,
  RightStickY = 5,
}

---@class Velto.Texture : Velto.Asset
---@field width integer # (read only)
---@field height integer # (read only)
---@field filterMode Velto.FilterMode
---@field wrapMode Velto.TextureWrapMode
Velto.Texture = {}

---@class Velto.Texture2D : Velto.Texture
---@field whiteTexture Velto.Texture2D # (static) (read only)
---@field blackTexture Velto.Texture2D # (static) (read only)
---@field format Velto.TextureFormat # (read only)
---@field mipmaps boolean
---@field Resize fun(self: Velto.Texture2D, width: integer, height: integer)
---@field GetPixel fun(self: Velto.Texture2D, x: integer, y: integer): Velto.Color
---@field GetPixelBilinear fun(self: Velto.Texture2D, u: number, v: number): Velto.Color # Blends the four texels nearest to (u, v), as a shader samples; outside by the wrap mode.
---@field SetPixel fun(self: Velto.Texture2D, x: integer, y: integer, color: Velto.Color)
---@field GetPixels fun(self: Velto.Texture2D): Velto.Color[]
---@field SetPixels fun(self: Velto.Texture2D, colors: Velto.Color[])
---@field ReadPixels fun(self: Velto.Texture2D, source: Velto.Rect, toX: integer, toY: integer)
---@field Apply fun(self: Velto.Texture2D)
---@field LoadImage fun(self: Velto.Texture2D, bytes: Velto.ByteArray|string): boolean
---@field EncodeToPNG fun(self: Velto.Texture2D): Velto.ByteArray
---@field EncodeToJPG fun(self: Velto.Texture2D, quality?: integer): Velto.ByteArray
---@overload fun(width: integer, height: integer, format?: Velto.TextureFormat, mipmaps?: boolean): Velto.Texture2D
Velto.Texture2D = {}

---@class Velto.Cubemap : Velto.Texture
---@field right Velto.Texture2D
---@field left Velto.Texture2D
---@field up Velto.Texture2D
---@field down Velto.Texture2D
---@field front Velto.Texture2D
---@field back Velto.Texture2D
---@field Apply fun(self: Velto.Cubemap) # Sends the faces again, after a change to their pixels.
---@overload fun(): Velto.Cubemap
Velto.Cubemap = {}

---@class Velto.RenderTexture : Velto.Texture
---@field active Velto.RenderTexture # (static)
---@field width integer
---@field height integer
---@field depth integer
---@field format Velto.RenderTextureFormat
---@field GetTemporary fun(width: integer, height: integer, depth?: integer, format?: Velto.RenderTextureFormat): Velto.RenderTexture
---@field ReleaseTemporary fun(texture?: Velto.RenderTexture)
---@field Create fun(self: Velto.RenderTexture)
---@field IsCreated fun(self: Velto.RenderTexture): boolean
---@field Release fun(self: Velto.RenderTexture)
---@overload fun(width: integer, height: integer, depth?: integer, format?: Velto.RenderTextureFormat): Velto.RenderTexture
Velto.RenderTexture = {}

---@class Velto.Sprite : Velto.Asset
---@field texture Velto.Texture2D # (read only)
---@field rect Velto.Rect # (read only)
---@field normalizedPivot Velto.Vector2 # (read only)
---@field border Velto.Vector4 # (read only) Left, bottom, right and top, in pixels.
---@field pixelsPerUnit number # (read only)
---@field pivot Velto.Vector2 # (read only) In pixels, from the rectangle's bottom left corner.
---@field bounds Velto.Bounds # (read only)
---@field innerUV Velto.Vector4 # (read only) Inside the border, in texture coordinates: left, bottom, right, top.
---@field Create fun(texture: Velto.Texture2D, rect?: Velto.Rect, pivot?: Velto.Vector2, pixelsPerUnit?: number, border?: Velto.Vector4): Velto.Sprite
Velto.Sprite = {}

---@enum Velto.FilterMode
Velto.FilterMode = {
  Point = 0,
  Bilinear = 1,
  Trilinear = 2,
}

---@enum Velto.TextureWrapMode
Velto.TextureWrapMode = {
  Repeat = 0,
  Clamp = 1,
  Mirror = 2,
}

---@enum Velto.TextureFormat
Velto.TextureFormat = {
  Alpha8 = 1,
  RGB24 = 3,
  RGBA32 = 4,
  ARGB32 = 5,
}

---@enum Velto.RenderTextureFormat
Velto.RenderTextureFormat = {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  RGB565 = 4,
  Default = 7,
  R8 = 16,
}

---@class Velto.Mesh : Velto.Asset
---@field vertexCount integer # (read only)
---@field subMeshCount integer
---@field bounds Velto.Bounds
---@field vertices Velto.Vector3[]
---@field normals Velto.Vector3[]
---@field tangents Velto.Vector4[]
---@field uv Velto.Vector2[]
---@field uv2 Velto.Vector2[]
---@field boneWeights Velto.BoneWeight[]
---@field bindPoses Velto.Matrix4x4[]
---@field colors Velto.Color[]
---@field triangles integer[] # Vertex numbers from 0, three for each triangle, clockwise. Setting leaves one sub-mesh.
---@field blendShapeCount integer # (read only)
---@field Clear fun(self: Velto.Mesh)
---@field RecalculateBounds fun(self: Velto.Mesh)
---@field RecalculateNormals fun(self: Velto.Mesh)
---@field CombineMeshes fun(self: Velto.Mesh, combine: Velto.CombineInstance[], mergeSubMeshes?: boolean, useMatrices?: boolean)
---@field GetTriangles fun(self: Velto.Mesh, subMesh: integer): integer[]
---@field SetTriangles fun(self: Velto.Mesh, indices: integer[], subMesh: integer)
---@field GetBlendShapeIndex fun(self: Velto.Mesh, name: string): integer
---@field GetBlendShapeName fun(self: Velto.Mesh, index: integer): string
---@field AddBlendShape fun(self: Velto.Mesh, name: string, offsets: Velto.Vector3[])
---@overload fun(): Velto.Mesh
Velto.Mesh = {}

---@class Velto.BoneWeight
---@field boneIndex0 integer
---@field weight0 number
---@field boneIndex1 integer
---@field weight1 number
---@field boneIndex2 integer
---@field weight2 number
---@field boneIndex3 integer
---@field weight3 number
---@overload fun(): Velto.BoneWeight
Velto.BoneWeight = {}

---A sub-mesh of a mesh that Mesh.CombineMeshes takes, and the matrix for its vertices.
---@class Velto.CombineInstance
---@field mesh Velto.Mesh
---@field subMeshIndex integer
---@field transform Velto.Matrix4x4
---@overload fun(): Velto.CombineInstance
Velto.CombineInstance = {}

---@class Velto.Primitives
---@field GetMesh fun(type: Velto.PrimitiveType): Velto.Mesh
---@field Create fun(type: Velto.PrimitiveType): Velto.SceneObject # A new scene object that draws the mesh with the default material.
Velto.Primitives = {}

---@enum Velto.PrimitiveType
Velto.PrimitiveType = {
  Sphere = 0,
  Capsule = 1,
  Cylinder = 2,
  Cube = 3,
  Plane = 4,
  Quad = 5,
}

---@class Velto.Shader : Velto.Asset
---@field isSupported boolean # (read only)
---@field renderQueue integer # (read only)
---@field maximumLOD integer
---@field globalMaximumLOD integer # (static)
---@field Find fun(name: string): Velto.Shader
---@field PropertyToID fun(name: string): integer
---@field EnableKeyword fun(keyword: string)
---@field DisableKeyword fun(keyword: string)
---@field IsKeywordEnabled fun(keyword: string): boolean
---@field SetGlobalFloat fun(property: integer, value: number)
---@field SetGlobalFloat fun(property: string, value: number)
---@field SetGlobalInt fun(property: integer, value: integer)
---@field SetGlobalInt fun(property: string, value: integer)
---@field SetGlobalVector fun(property: integer, value: Velto.Vector4)
---@field SetGlobalVector fun(property: string, value: Velto.Vector4)
---@field SetGlobalVectorArray fun(property: integer, values: Velto.Vector4[])
---@field SetGlobalVectorArray fun(property: string, values: Velto.Vector4[])
---@field SetGlobalColor fun(property: integer, value: Velto.Color)
---@field SetGlobalColor fun(property: string, value: Velto.Color)
---@field SetGlobalTexture fun(property: integer, texture?: Velto.Texture)
---@field SetGlobalTexture fun(property: string, texture?: Velto.Texture)
---@field SetGlobalMatrix fun(property: integer, value: Velto.Matrix4x4)
---@field SetGlobalMatrix fun(property: string, value: Velto.Matrix4x4)
---@field GetGlobalFloat fun(property: integer): number
---@field GetGlobalFloat fun(property: string): number
---@field GetGlobalVector fun(property: integer): Velto.Vector4
---@field GetGlobalVector fun(property: string): Velto.Vector4
---@field GetGlobalColor fun(property: integer): Velto.Color
---@field GetGlobalColor fun(property: string): Velto.Color
---@field GetGlobalTexture fun(property: integer): Velto.Texture
---@field GetGlobalTexture fun(property: string): Velto.Texture
Velto.Shader = {}

---@class Velto.Material : Velto.Asset
---@field shader Velto.Shader
---@field renderQueue integer
---@field passCount integer # (read only)
---@field color Velto.Color
---@field mainTexture Velto.Texture
---@field mainTextureScale Velto.Vector2
---@field mainTextureOffset Velto.Vector2
---@field cull Velto.CullMode? # Replaces the shader's own, unless it is nil.
---@field depthTest Velto.CompareFunction? # Replaces the shader's own, unless it is nil.
---@field depthWrite boolean? # Replaces the shader's own, unless it is nil.
---@field keywords string[]
---@field CopyPropertiesFromMaterial fun(self: Velto.Material, other: Velto.Material)
---@field GetTag fun(self: Velto.Material, name: string): string
---@field SetOverrideTag fun(self: Velto.Material, name: string, value: string)
---@field HasProperty fun(self: Velto.Material, property: integer): boolean
---@field HasProperty fun(self: Velto.Material, property: string): boolean
---@field GetFloat fun(self: Velto.Material, property: integer): number
---@field GetFloat fun(self: Velto.Material, property: string): number
---@field SetFloat fun(self: Velto.Material, property: integer, value: number)
---@field SetFloat fun(self: Velto.Material, property: string, value: number)
---@field GetInt fun(self: Velto.Material, property: integer): integer
---@field GetInt fun(self: Velto.Material, property: string): integer
---@field SetInt fun(self: Velto.Material, property: integer, value: integer)
---@field SetInt fun(self: Velto.Material, property: string, value: integer)
---@field GetColor fun(self: Velto.Material, property: integer): Velto.Color
---@field GetColor fun(self: Velto.Material, property: string): Velto.Color
---@field SetColor fun(self: Velto.Material, property: integer, value: Velto.Color)
---@field SetColor fun(self: Velto.Material, property: string, value: Velto.Color)
---@field GetVector fun(self: Velto.Material, property: integer): Velto.Vector4
---@field GetVector fun(self: Velto.Material, property: string): Velto.Vector4
---@field SetVector fun(self: Velto.Material, property: integer, value: Velto.Vector4)
---@field SetVector fun(self: Velto.Material, property: string, value: Velto.Vector4)
---@field SetVectorArray fun(self: Velto.Material, property: integer, values: Velto.Vector4[])
---@field SetVectorArray fun(self: Velto.Material, property: string, values: Velto.Vector4[])
---@field GetMatrix fun(self: Velto.Material, property: integer): Velto.Matrix4x4
---@field GetMatrix fun(self: Velto.Material, property: string): Velto.Matrix4x4
---@field SetMatrix fun(self: Velto.Material, property: integer, value: Velto.Matrix4x4)
---@field SetMatrix fun(self: Velto.Material, property: string, value: Velto.Matrix4x4)
---@field GetTexture fun(self: Velto.Material, property: integer): Velto.Texture
---@field GetTexture fun(self: Velto.Material, property: string): Velto.Texture
---@field SetTexture fun(self: Velto.Material, property: integer, texture?: Velto.Texture)
---@field SetTexture fun(self: Velto.Material, property: string, texture?: Velto.Texture)
---@field GetTextureScale fun(self: Velto.Material, property: integer): Velto.Vector2
---@field GetTextureScale fun(self: Velto.Material, property: string): Velto.Vector2
---@field SetTextureScale fun(self: Velto.Material, property: integer, scale: Velto.Vector2)
---@field SetTextureScale fun(self: Velto.Material, property: string, scale: Velto.Vector2)
---@field GetTextureOffset fun(self: Velto.Material, property: integer): Velto.Vector2
---@field GetTextureOffset fun(self: Velto.Material, property: string): Velto.Vector2
---@field SetTextureOffset fun(self: Velto.Material, property: integer, offset: Velto.Vector2)
---@field SetTextureOffset fun(self: Velto.Material, property: string, offset: Velto.Vector2)
---@field EnableKeyword fun(self: Velto.Material, keyword: integer)
---@field EnableKeyword fun(self: Velto.Material, keyword: string)
---@field DisableKeyword fun(self: Velto.Material, keyword: integer)
---@field DisableKeyword fun(self: Velto.Material, keyword: string)
---@field IsKeywordEnabled fun(self: Velto.Material, keyword: integer): boolean
---@field IsKeywordEnabled fun(self: Velto.Material, keyword: string): boolean
---@overload fun(shader: Velto.Shader): Velto.Material
---@overload fun(original: Velto.Material): Velto.Material
Velto.Material = {}

---@enum Velto.CullMode
Velto.CullMode = {
  Off = 0,
  Front = 1,
  Back = 2,
}

---@enum Velto.CompareFunction
Velto.CompareFunction = {
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
}

---@class Velto.Renderer : Velto.Behaviour
---@field sharedMaterials Velto.Material[]
---@field sharedMaterial Velto.Material
---@field materials Velto.Material[] # Its own: reading them replaces each shared one with a copy, once.
---@field material Velto.Material
---@field sortingLayerName string
---@field sortingLayerID integer
---@field sortingOrder integer
---@field bounds Velto.Bounds # (read only)
---@field isVisible boolean # (read only)
Velto.Renderer = {}

---@class Velto.MeshRenderer : Velto.Renderer
---@field sharedMesh Velto.Mesh
---@field mesh Velto.Mesh # Its own: reading it replaces a shared one with a copy, once.
Velto.MeshRenderer = {}

---@class Velto.SkinnedMeshRenderer : Velto.Renderer
---@field sharedMesh Velto.Mesh
---@field bones Velto.Transform[]
---@field rootBone Velto.Transform
---@field GetBlendShapeWeight fun(self: Velto.SkinnedMeshRenderer, index: integer): number
---@field SetBlendShapeWeight fun(self: Velto.SkinnedMeshRenderer, index: integer, weight: number) # The index is from 0, the weight from 0 to 100.
---@field BakeMesh fun(self: Velto.SkinnedMeshRenderer, target: Velto.Mesh)
Velto.SkinnedMeshRenderer = {}

---@class Velto.SpriteRenderer : Velto.Renderer
---@field sprite Velto.Sprite
---@field color Velto.Color
---@field flipX boolean
---@field flipY boolean
Velto.SpriteRenderer = {}

---@class Velto.RibbonRenderer : Velto.Renderer
---@field startWidth number
---@field endWidth number
---@field widthMultiplier number
---@field startColor Velto.Color
---@field endColor Velto.Color
Velto.RibbonRenderer = {}

---@class Velto.LineRenderer : Velto.RibbonRenderer
---@field positions Velto.Vector3[]
---@field positionCount integer
---@field useWorldSpace boolean
---@field loop boolean
---@field GetPosition fun(self: Velto.LineRenderer, index: integer): Velto.Vector3
---@field SetPosition fun(self: Velto.LineRenderer, index: integer, position: Velto.Vector3) # The index is from 0.
---@field SetPositions fun(self: Velto.LineRenderer, positions: Velto.Vector3[])
Velto.LineRenderer = {}

---@class Velto.TrailRenderer : Velto.RibbonRenderer
---@field time number
---@field minVertexDistance number
---@field emitting boolean
---@field positionCount integer # (read only)
---@field Clear fun(self: Velto.TrailRenderer)
Velto.TrailRenderer = {}

---@class Velto.SortingLayer
---@field names string[] # (static) From back to front. Set them before anything is put into a layer.
---@field NameToID fun(name: string): integer
---@field IDToName fun(id: integer): string
Velto.SortingLayer = {}

---@class Velto.Camera : Velto.Behaviour
---@field main Velto.Camera # (static) (read only)
---@field current Velto.Camera # (static) (read only)
---@field allCameras Velto.Camera[] # (static) (read only)
---@field depth number
---@field clearFlags Velto.CameraClearFlags
---@field backgroundColor Velto.Color
---@field cullingMask integer
---@field rect Velto.Rect
---@field targetTexture Velto.RenderTexture
---@field pixelRect Velto.Rect
---@field pixelWidth integer # (read only)
---@field pixelHeight integer # (read only)
---@field fieldOfView number
---@field orthographic boolean
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field aspect number
---@field projectionMatrix Velto.Matrix4x4
---@field worldToCameraMatrix Velto.Matrix4x4
---@field cameraToWorldMatrix Velto.Matrix4x4 # (read only)
---@field SetTargetBuffers fun(self: Velto.Camera, color?: Velto.RenderTexture, depth?: Velto.RenderTexture)
---@field Render fun(self: Velto.Camera)
---@field RenderWithShader fun(self: Velto.Camera, shader?: Velto.Shader, tag: string)
---@field SetReplacementShader fun(self: Velto.Camera, shader?: Velto.Shader, tag: string)
---@field ResetReplacementShader fun(self: Velto.Camera)
---@field CopyFrom fun(self: Velto.Camera, other: Velto.Camera)
---@field ResetAspect fun(self: Velto.Camera)
---@field ResetProjectionMatrix fun(self: Velto.Camera)
---@field ResetWorldToCameraMatrix fun(self: Velto.Camera)
---@field CalculateObliqueMatrix fun(self: Velto.Camera, clipPlane: Velto.Vector4): Velto.Matrix4x4
---@field WorldToScreenPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field WorldToViewportPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field ScreenToWorldPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field ViewportToWorldPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field ScreenToViewportPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field ViewportToScreenPoint fun(self: Velto.Camera, point: Velto.Vector3): Velto.Vector3
---@field ScreenPointToRay fun(self: Velto.Camera, point: Velto.Vector2): Velto.Ray
---@field ScreenPointToRay fun(self: Velto.Camera, point: Velto.Vector3): Velto.Ray
---@field ViewportPointToRay fun(self: Velto.Camera, point: Velto.Vector2): Velto.Ray
---@field ViewportPointToRay fun(self: Velto.Camera, point: Velto.Vector3): Velto.Ray
Velto.Camera = {}

---@enum Velto.CameraClearFlags
Velto.CameraClearFlags = {
  Skybox = 1,
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
}

---@class Velto.FlareLayer : Velto.Behaviour
Velto.FlareLayer = {}

---@class Velto.Light : Velto.Behaviour
---@field type Velto.LightType
---@field color Velto.Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field cullingMask integer
---@field shadows Velto.LightShadows
---@field shadowStrength number
---@field shadowResolution Velto.LightShadowResolution
---@field shadowBias number
---@field shadowNormalBias number
---@field shadowNearPlane number
Velto.Light = {}

---@enum Velto.LightType
Velto.LightType = {
  Spot = 0,
  Directional = 1,
  Point = 2,
}

---@enum Velto.LightShadows
Velto.LightShadows = {
  None = 0,
  Hard = 1,
  Soft = 2,
}

---@enum Velto.LightShadowResolution
Velto.LightShadowResolution = {
  FromQualitySettings = -1,
  Low = 0,
  Medium = 1,
  High = 2,
  VeryHigh = 3,
}

---@class Velto.Graphics
---@field invertCulling boolean # (static)
---@field drawCallCount integer # (static) (read only)
---@field Blit fun(source?: Velto.Texture, destination?: Velto.RenderTexture, material?: Velto.Material, pass?: integer) # Covers the destination, or the screen, with the source drawn through the material.
---@field Clear fun(depth: boolean, color: boolean, background: Velto.Color)
---@field CaptureScreen fun(): Velto.Texture2D
Velto.Graphics = {}

---@class Velto.QualitySettings
---@field names string[] # (static) (read only)
---@field pixelLightCount integer # (static)
---@field shadowResolution Velto.LightShadowResolution # (static)
---@field vSyncCount integer # (static)
---@field GetQualityLevel fun(): integer
---@field SetQualityLevel fun(level: integer)
Velto.QualitySettings = {}

---@class Velto.RenderSettings
---@field ambientLight Velto.Color # (static)
Velto.RenderSettings = {}

---One baked lightmap of a scene.
---@class Velto.LightmapData : Velto.Shared
---@field lightmapColor Velto.Texture
---@overload fun(): Velto.LightmapData
Velto.LightmapData = {}

---The scene's lightmaps, stored with it under "lightmaps".
---@class Velto.LightmapSettings
---@field lightmaps Velto.LightmapData[] # (static)
Velto.LightmapSettings = {}

---Joins the meshes of a still part of the scene, so that it costs fewer draws.
---@class Velto.StaticBatching
---@field Combine fun(root: Velto.SceneObject) # One mesh and renderer for each material, layer and sorting place of the active mesh renderers under root, made under root; those renderers stop drawing. One with property values of its own stays as it is.
Velto.StaticBatching = {}

---@class Velto.RectTransform : Velto.Transform
---@field anchorMin Velto.Vector2
---@field anchorMax Velto.Vector2
---@field pivot Velto.Vector2
---@field sizeDelta Velto.Vector2
---@field anchoredPosition Velto.Vector2
---@field anchoredPosition3D Velto.Vector3
---@field offsetMin Velto.Vector2
---@field offsetMax Velto.Vector2
---@field rect Velto.Rect # (read only)
---@field GetLocalCorners fun(self: Velto.RectTransform): Velto.Vector3[]
---@field GetWorldCorners fun(self: Velto.RectTransform): Velto.Vector3[] # Bottom left, top left, top right, bottom right.
---@field SetSize fun(self: Velto.RectTransform, axis: Velto.RectAxis, size: number)
---@field AttachToEdge fun(self: Velto.RectTransform, edge: Velto.RectEdge, inset: number, size: number)
---@field Stretch fun(self: Velto.RectTransform) # Makes it cover its parent.
Velto.RectTransform = {}

---@enum Velto.RectAxis
Velto.RectAxis = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum Velto.RectEdge
Velto.RectEdge = {
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
}

---The camera is the canvas's, or nil for an overlay.
---@class Velto.RectTransformUtility
---@field ScreenPointToRay fun(camera?: Velto.Camera, screenPoint: Velto.Vector2): Velto.Ray
---@field WorldToScreenPoint fun(camera?: Velto.Camera, worldPoint: Velto.Vector3): Velto.Vector2
---@field ScreenPointToWorldPoint fun(rect: Velto.RectTransform, screenPoint: Velto.Vector2, camera?: Velto.Camera): boolean, Velto.Vector3
---@field ScreenPointToLocalPoint fun(rect: Velto.RectTransform, screenPoint: Velto.Vector2, camera?: Velto.Camera): boolean, Velto.Vector2
---@field ContainsScreenPoint fun(rect: Velto.RectTransform, screenPoint: Velto.Vector2, camera?: Velto.Camera): boolean
Velto.RectTransformUtility = {}

---@class Velto.Font : Velto.Asset
---@field default Velto.Font # (static) (read only)
---@field HasCharacter fun(self: Velto.Font, character: string): boolean
---@field GetCharacterInfo fun(self: Velto.Font, character: string, size: integer, style?: Velto.FontStyle): Velto.CharacterInfo
Velto.Font = {}

---@enum Velto.FontStyle
Velto.FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
}

---@enum Velto.TextAnchor
Velto.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@class Velto.TextMesh : Velto.Renderer
---@field text string
---@field font Velto.Font
---@field fontSize integer
---@field characterSize number # The height of the em in local units.
---@field fontStyle Velto.FontStyle
---@field color Velto.Color
---@field anchor Velto.TextAnchor
---@field lineSpacing number
---@field readsTags boolean
Velto.TextMesh = {}

---@class Velto.CharacterInfo
---@field advance number
---@field minX integer
---@field minY integer
---@field maxX integer
---@field maxY integer
Velto.CharacterInfo = {}

---@class Velto.Canvas : Velto.Behaviour
---@field renderMode Velto.RenderMode
---@field camera Velto.Camera
---@field planeDistance number
---@field scaleFactor number
---@field pixelPerfect boolean
---@field overrideSorting boolean
---@field sortingLayerName string
---@field sortingOrder integer
---@field isRoot boolean # (read only)
---@field root Velto.Canvas # (read only)
---@field eventCamera Velto.Camera # (read only) The camera for RectTransformUtility; nil for an overlay.
---@field pixelRect Velto.Rect # (read only)
---@field RebuildAll fun() # Brings all canvases up to date now, as for a camera that is rendered by hand.
Velto.Canvas = {}

---@enum Velto.RenderMode
Velto.RenderMode = {
  Overlay = 0,
  Camera = 1,
  World = 2,
}

---@class Velto.CanvasGroup : Velto.Behaviour
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
Velto.CanvasGroup = {}

---@class Velto.CanvasRenderer : Velto.Component
---@field tint Velto.Color
---@field alpha number
---@field culled boolean
Velto.CanvasRenderer = {}

---@class Velto.CallbackList : Velto.Shared
---@field count integer # (read only)
---@field RemoveAllListeners fun(self: Velto.CallbackList)
Velto.CallbackList = {}

---A sound, from a WAV, Ogg or MP3 file.
---@class Velto.AudioClip : Velto.Asset
---@field length number # (read only) In seconds.
---@field samples integer # (read only)
---@field channels integer # (read only)
---@field frequency integer # (read only)
---@field Create fun(name: string, samples: number[], channels: integer, frequency: integer): Velto.AudioClip # From samples between -1 and 1, with the channels interleaved.
Velto.AudioClip = {}

---Plays clips, in real time whatever the time scale. Disabling it stops them.
---@class Velto.AudioSource : Velto.Behaviour
---@field clip Velto.AudioClip
---@field volume number
---@field pitch number # The speed, 0 to 10.
---@field loop boolean
---@field mute boolean
---@field playOnCreation boolean # Whether it plays each time it is enabled.
---@field spatialBlend number # Has no effect: every sound is two-dimensional.
---@field time number
---@field isPlaying boolean # (read only)
---@field Play fun(self: Velto.AudioSource)
---@field PlayDelayed fun(self: Velto.AudioSource, seconds: number)
---@field PlayOneShot fun(self: Velto.AudioSource, clip: Velto.AudioClip, volumeScale?: number)
---@field Stop fun(self: Velto.AudioSource)
---@field Pause fun(self: Velto.AudioSource)
---@field Resume fun(self: Velto.AudioSource)
Velto.AudioSource = {}

---The player's ears. Sounds are heard with or without one in the scene.
---@class Velto.AudioListener : Velto.Behaviour
---@field volume number # (static)
---@field pause boolean # (static)
---@field outputSampleRate integer # (static) (read only)
---@field GetOutputData fun(count: integer, channel: integer): number[] # The newest samples of the mix, up to ten seconds. Channel 0 is the left, 1 the right.
Velto.AudioListener = {}

---An HTTP(S) request, or the reading of a local file. It never blocks the frame.
---@class Velto.WebRequest : Velto.Waitable
---@field url string # (read only)
---@field method string
---@field timeout number # Seconds for the whole request; 0 for none. One that stalls for 30 s fails anyway.
---@field progress number # (read only)
---@field receivedBytes integer # (read only)
---@field error string? # (read only) Why it failed, or nil.
---@field status integer # (read only)
---@field text string # (read only) The body without a byte-order mark.
---@field bytes Velto.ByteArray # (read only)
---@field Get fun(url: string, onDone?: (fun(a: Velto.WebRequest))): Velto.WebRequest
---@field Post fun(url: string, form: Velto.WebForm, onDone?: (fun(a: Velto.WebRequest))): Velto.WebRequest
---@field Download fun(url: string, file: string, onDone?: (fun(a: Velto.WebRequest))): Velto.WebRequest # The file appears whole, or not at all.
---@field EscapeUrl fun(text: string): string
---@field UnescapeUrl fun(text: string): string
---@field SetHeader fun(self: Velto.WebRequest, name: string, value: string)
---@field SetBody fun(self: Velto.WebRequest, content: string)
---@field SetForm fun(self: Velto.WebRequest, form: Velto.WebForm)
---@field Send fun(self: Velto.WebRequest, onDone?: (fun(a: Velto.WebRequest)))
---@field Abort fun(self: Velto.WebRequest)
---@field GetResponseHeader fun(self: Velto.WebRequest, name: string): string?
---@overload fun(url: string): Velto.WebRequest
Velto.WebRequest = {}

---The fields and files of a posted form.
---@class Velto.WebForm : Velto.Shared
---@field AddField fun(self: Velto.WebForm, name: string, value: string)
---@field AddFile fun(self: Velto.WebForm, name: string, content: string, fileName?: string, mimeType?: string)
---@overload fun(): Velto.WebForm
Velto.WebForm = {}

---@class Velto.Physics
---@field gravity Velto.Vector3 # (static)
---@field Raycast fun(ray: Velto.Ray, maxDistance?: number, layerMask?: integer): Velto.RaycastHit? # The nearest hit, or nil.
---@field Raycast fun(origin: Velto.Vector3, direction: Velto.Vector3, maxDistance?: number, layerMask?: integer): Velto.RaycastHit?
---@field RaycastAll fun(ray: Velto.Ray, maxDistance?: number, layerMask?: integer): Velto.RaycastHit[] # Nearest first.
---@field OverlapSphere fun(center: Velto.Vector3, radius: number, layerMask?: integer): Velto.Collider[]
Velto.Physics = {}

---@class Velto.RaycastHit
---@field collider Velto.Collider # (read only)
---@field point Velto.Vector3 # (read only)
---@field normal Velto.Vector3 # (read only)
---@field transform Velto.Transform # (read only)
---@field distance number # (read only)
Velto.RaycastHit = {}

---@class Velto.Collision
---@field collider Velto.Collider # (read only)
---@field point Velto.Vector3 # (read only)
---@field normal Velto.Vector3 # (read only)
---@field transform Velto.Transform # (read only)
Velto.Collision = {}

---@enum Velto.CollisionFlags
Velto.CollisionFlags = {
  None = 0,
  Sides = 1,
  Above = 2,
  Below = 4,
}

---@class Velto.Collider : Velto.Behaviour
---@field isTrigger boolean
---@field bounds Velto.Bounds # (read only)
---@field attachedRigidbody Velto.Rigidbody # (read only)
---@field Raycast fun(self: Velto.Collider, ray: Velto.Ray, maxDistance: number): Velto.RaycastHit? # Where the ray meets this collider, or nil.
Velto.Collider = {}

---@class Velto.BoxCollider : Velto.Collider
---@field center Velto.Vector3
---@field size Velto.Vector3
Velto.BoxCollider = {}

---@class Velto.SphereCollider : Velto.Collider
---@field center Velto.Vector3
---@field radius number
Velto.SphereCollider = {}

---@class Velto.CapsuleCollider : Velto.Collider
---@field center Velto.Vector3
---@field radius number
---@field height number
---@field direction integer # The axis along which it stands: 0 is x, 1 is y, 2 is z.
Velto.CapsuleCollider = {}

---@class Velto.MeshCollider : Velto.Collider
---@field sharedMesh Velto.Mesh
---@field convex boolean
Velto.MeshCollider = {}

---@class Velto.Rigidbody : Velto.Component
---@field mass number
---@field drag number
---@field angularDrag number
---@field useGravity boolean
---@field isKinematic boolean
---@field constraints Velto.RigidbodyConstraints
---@field interpolation Velto.RigidbodyInterpolation
---@field velocity Velto.Vector3
---@field angularVelocity Velto.Vector3 # In radians per second.
---@field collisionFlags Velto.CollisionFlags # (read only) On which sides it touched something in the last physics step.
---@field AddForce fun(self: Velto.Rigidbody, force: Velto.Vector3, mode?: Velto.ForceMode)
---@field AddTorque fun(self: Velto.Rigidbody, torque: Velto.Vector3, mode?: Velto.ForceMode)
Velto.Rigidbody = {}

---@enum Velto.RigidbodyConstraints
Velto.RigidbodyConstraints = {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
}

---@enum Velto.RigidbodyInterpolation
Velto.RigidbodyInterpolation = {
  None = 0,
  Interpolate = 1,
  Extrapolate = 2,
}

---@enum Velto.ForceMode
Velto.ForceMode = {
  Force = 0,
  Impulse = 1,
  VelocityChange = 2,
  Acceleration = 3,
}

---@class Velto.Physics2D
---@field OverlapPoint fun(point: Velto.Vector2, layerMask?: integer): Velto.Collider2D
---@field OverlapPointAll fun(point: Velto.Vector2, layerMask?: integer): Velto.Collider2D[]
---@field Raycast fun(origin: Velto.Vector2, direction: Velto.Vector2, maxDistance?: number, layerMask?: integer): Velto.RaycastHit2D? # The nearest hit, or nil.
Velto.Physics2D = {}

---@class Velto.RaycastHit2D
---@field collider Velto.Collider2D # (read only)
---@field point Velto.Vector2 # (read only)
---@field normal Velto.Vector2 # (read only)
---@field transform Velto.Transform # (read only)
---@field distance number # (read only)
Velto.RaycastHit2D = {}

---@class Velto.Collider2D : Velto.Behaviour
---@field offset Velto.Vector2
---@field isTrigger boolean
---@field bounds Velto.Bounds # (read only)
---@field OverlapPoint fun(self: Velto.Collider2D, point: Velto.Vector2): boolean
Velto.Collider2D = {}

---@class Velto.CircleCollider2D : Velto.Collider2D
---@field radius number
Velto.CircleCollider2D = {}

---@class Velto.BoxCollider2D : Velto.Collider2D
---@field size Velto.Vector2
Velto.BoxCollider2D = {}

---@class Velto.PolygonCollider2D : Velto.Collider2D
---@field points Velto.Vector2[]
Velto.PolygonCollider2D = {}

---@class Velto.Debug
---@field Log fun(message?: any)
---@field LogWarning fun(message?: any)
---@field LogError fun(message?: any)
Velto.Debug = {}

---@class Velto.ByteArray : Velto.Shared
---@field Length integer # (read only)
---@field ToString fun(self: Velto.ByteArray): string
---@field getItem fun(self: Velto.ByteArray, index: integer): integer
---@field setItem fun(self: Velto.ByteArray, index: integer, byte: integer)
---@overload fun(content: Velto.ByteArray|string): Velto.ByteArray
Velto.ByteArray = {}

---@class Velto.Timer
---@field After fun(seconds: number, action?: function): Velto.Task
---@field Every fun(seconds: number, action?: function): Velto.Task # Goes on until the task is stopped, or the action fails or returns false.
Velto.Timer = {}

---@class Velto.WaitForSeconds
---@overload fun(seconds: number): Velto.WaitForSeconds
Velto.WaitForSeconds = {}

---@class Velto.WaitForRealSeconds
---@overload fun(seconds: number): Velto.WaitForRealSeconds
Velto.WaitForRealSeconds = {}

---@class Velto.WaitForEndOfFrame : Velto.Shared
---@overload fun(): Velto.WaitForEndOfFrame
Velto.WaitForEndOfFrame = {}

---@class Velto.ScriptTask
---@field Start fun(owner: Velto.Component, routine?: function, ...: any): Velto.Task # The task stops when its owner's scene object is deactivated or destroyed.
---@field Start fun(routine?: function, ...: any): Velto.Task
Velto.ScriptTask = {}

---Something that an animator's state can play.
---@class Velto.Motion : Velto.Asset
---@field isLooping boolean # (read only)
Velto.Motion = {}

---Keys that move objects, and events along them.
---@class Velto.AnimationClip : Velto.Motion
---@field length number
---@field wrapMode Velto.WrapMode
---@field events Velto.AnimationEvent[] # Copies, in the order of their times: assign the list to change them.
---@field AddEvent fun(self: Velto.AnimationClip, event: Velto.AnimationEvent)
---@field Sample fun(self: Velto.AnimationClip, target: Velto.SceneObject, seconds: number)
---@overload fun(): Velto.AnimationClip
Velto.AnimationClip = {}

---A call that a clip makes at a certain time. The record may be kept.
---@class Velto.AnimationEvent : Velto.Shared
---@field time number
---@field functionName string
---@field stringParameter string
---@field floatParameter number
---@field intParameter integer
---@field objectParameter Velto.Object
---@field clip Velto.AnimationClip # (read only)
---@field stateInfo Velto.AnimatorStateInfo # (read only)
---@overload fun(): Velto.AnimationEvent
Velto.AnimationEvent = {}

---The legacy player: clips played by name, without a controller.
---@class Velto.Animation : Velto.Behaviour
---@field clip Velto.AnimationClip
---@field playAutomatically boolean
---@field wrapMode Velto.WrapMode
---@field isPlaying boolean # (read only)
---@field states Velto.AnimationState[] # (read only)
---@field GetState fun(self: Velto.Animation, name: string): Velto.AnimationState
---@field getItem fun(self: Velto.Animation, name: string): Velto.AnimationState
---@field AddClip fun(self: Velto.Animation, clip: Velto.AnimationClip, name: string)
---@field RemoveClip fun(self: Velto.Animation, name: string)
---@field Play fun(self: Velto.Animation, name?: string): boolean
---@field CrossFade fun(self: Velto.Animation, name: string, seconds?: number): boolean
---@field Stop fun(self: Velto.Animation, name?: string)
---@field Rewind fun(self: Velto.Animation, name?: string)
---@field IsPlaying fun(self: Velto.Animation, name: string): boolean
---@field Sample fun(self: Velto.Animation)
Velto.Animation = {}

---How far one clip of an Animation has played, and how.
---@class Velto.AnimationState : Velto.Shared
---@field name string # (read only)
---@field clip Velto.AnimationClip # (read only)
---@field length number # (read only)
---@field time number
---@field normalizedTime number
---@field speed number
---@field weight number
---@field enabled boolean
---@field wrapMode Velto.WrapMode
Velto.AnimationState = {}

---What an animator runs: a controller, or an override controller laid over one.
---@class Velto.AnimatorControllerBase : Velto.Asset
---@field animationClips Velto.AnimationClip[] # (read only)
Velto.AnimatorControllerBase = {}

---A state machine whose states play clips.
---@class Velto.AnimatorController : Velto.AnimatorControllerBase
Velto.AnimatorController = {}

---A controller with some of its clips replaced, by their names.
---@class Velto.AnimatorOverrideController : Velto.AnimatorControllerBase
---@field controller Velto.AnimatorController
---@field clipPairs Velto.AnimationClipPair[] # (read only)
---@field GetClip fun(self: Velto.AnimatorOverrideController, originalName: string): Velto.AnimationClip
---@field SetClip fun(self: Velto.AnimatorOverrideController, originalName: string, replacement?: Velto.AnimationClip)
---@field getItem fun(self: Velto.AnimatorOverrideController, originalName: string): Velto.AnimationClip
---@field setItem fun(self: Velto.AnimatorOverrideController, originalName: string, replacement?: Velto.AnimationClip)
---@overload fun(controller?: Velto.AnimatorController): Velto.AnimatorOverrideController
Velto.AnimatorOverrideController = {}

---A clip of a controller, and what replaces it.
---@class Velto.AnimationClipPair
---@field originalClip Velto.AnimationClip
---@field overrideClip Velto.AnimationClip
Velto.AnimationClipPair = {}

---A value that scripts set on an animator and that its transitions test.
---@class Velto.AnimatorControllerParameter
---@field name string
---@field type Velto.AnimatorParameterType
---@field defaultFloat number
---@field defaultInt integer
---@field defaultBool boolean
---@field nameHash integer # (read only)
Velto.AnimatorControllerParameter = {}

---@enum Velto.AnimatorParameterType
Velto.AnimatorParameterType = {
  Float = 0,
  Int = 1,
  Bool = 2,
  Trigger = 3,
}

---Runs a controller and poses the objects below it.
---@class Velto.Animator : Velto.Behaviour
---@field controller Velto.AnimatorControllerBase
---@field avatar Velto.Avatar # Without one it poses nothing.
---@field speed number
---@field applyRootMotion boolean
---@field deltaPosition Velto.Vector3 # (read only)
---@field layerCount integer # (read only)
---@field parameters Velto.AnimatorControllerParameter[] # (read only)
---@field parameterCount integer # (read only)
---@field StringToHash fun(name: string): integer
---@field Update fun(self: Velto.Animator, seconds: number) # Steps it by hand, also while it is disabled.
---@field Rebind fun(self: Velto.Animator)
---@field GetBoneTransform fun(self: Velto.Animator, bone: Velto.HumanoidBone): Velto.Transform
---@field IsInTransition fun(self: Velto.Animator, layer: integer): boolean
---@field GetCurrentAnimatorStateInfo fun(self: Velto.Animator, layer: integer): Velto.AnimatorStateInfo
---@field GetNextAnimatorStateInfo fun(self: Velto.Animator, layer: integer): Velto.AnimatorStateInfo
---@field GetCurrentAnimatorClipInfo fun(self: Velto.Animator, layer: integer): Velto.AnimatorClipInfo[]
---@field GetNextAnimatorClipInfo fun(self: Velto.Animator, layer: integer): Velto.AnimatorClipInfo[]
---@field GetLayerIndex fun(self: Velto.Animator, name: string): integer
---@field GetLayerName fun(self: Velto.Animator, layer: integer): string
---@field GetLayerWeight fun(self: Velto.Animator, layer: integer): number
---@field SetLayerWeight fun(self: Velto.Animator, layer: integer, weight: number)
---@field GetParameter fun(self: Velto.Animator, index: integer): Velto.AnimatorControllerParameter
---@field Play fun(self: Velto.Animator, state: integer, layer?: integer, normalizedTime?: number)
---@field CrossFade fun(self: Velto.Animator, state: integer, seconds: number, layer?: integer, normalizedTime?: number)
---@field HasState fun(self: Velto.Animator, layer: integer, state: integer): boolean
---@field GetBool fun(self: Velto.Animator, parameter: integer): boolean
---@field GetFloat fun(self: Velto.Animator, parameter: integer): number
---@field GetInteger fun(self: Velto.Animator, parameter: integer): integer
---@field SetBool fun(self: Velto.Animator, parameter: integer, value: boolean)
---@field SetFloat fun(self: Velto.Animator, parameter: integer, value: number, dampTime: number, deltaTime: number)
---@field SetFloat fun(self: Velto.Animator, parameter: integer, value: number)
---@field SetInteger fun(self: Velto.Animator, parameter: integer, value: integer)
---@field SetTrigger fun(self: Velto.Animator, parameter: integer)
---@field ResetTrigger fun(self: Velto.Animator, parameter: integer)
---@field Play fun(self: Velto.Animator, state: string, layer?: integer, normalizedTime?: number)
---@field CrossFade fun(self: Velto.Animator, state: string, seconds: number, layer?: integer, normalizedTime?: number)
---@field HasState fun(self: Velto.Animator, layer: integer, state: string): boolean
---@field GetBool fun(self: Velto.Animator, parameter: string): boolean
---@field GetFloat fun(self: Velto.Animator, parameter: string): number
---@field GetInteger fun(self: Velto.Animator, parameter: string): integer
---@field SetBool fun(self: Velto.Animator, parameter: string, value: boolean)
---@field SetFloat fun(self: Velto.Animator, parameter: string, value: number, dampTime: number, deltaTime: number)
---@field SetFloat fun(self: Velto.Animator, parameter: string, value: number)
---@field SetInteger fun(self: Velto.Animator, parameter: string, value: integer)
---@field SetTrigger fun(self: Velto.Animator, parameter: string)
---@field ResetTrigger fun(self: Velto.Animator, parameter: string)
Velto.Animator = {}

---Where a layer of an animator stood in a state when it was asked.
---@class Velto.AnimatorStateInfo
---@field fullPathHash integer # (read only)
---@field shortNameHash integer # (read only)
---@field tagHash integer # (read only)
---@field normalizedTime number # (read only) In clip lengths; it goes on counting after the clip's end.
---@field length number # (read only)
---@field speed number # (read only)
---@field loop boolean # (read only)
---@field IsName fun(self: Velto.AnimatorStateInfo, name: string): boolean
---@field IsTag fun(self: Velto.AnimatorStateInfo, tag: string): boolean
Velto.AnimatorStateInfo = {}

---A clip that a layer plays, and its share of the layer's pose.
---@class Velto.AnimatorClipInfo
---@field clip Velto.AnimationClip # (read only)
---@field weight number # (read only)
Velto.AnimatorClipInfo = {}

---Says which objects of a model are its humanoid bones.
---@class Velto.Avatar : Velto.Asset
---@overload fun(): Velto.Avatar
Velto.Avatar = {}

---@enum Velto.HumanoidBone
Velto.HumanoidBone = {
  Hips = 0,
  LeftUpperLeg = 1,
  RightUpperLeg = 2,
  LeftLowerLeg = 3,
  RightLowerLeg = 4,
  LeftFoot = 5,
  RightFoot = 6,
  Spine = 7,
  Chest = 8,
  Neck = 9,
  Head = 10,
  LeftShoulder = 11,
  RightShoulder = 12,
  LeftUpperArm = 13,
  RightUpperArm = 14,
  LeftLowerArm = 15,
  RightLowerArm = 16,
  LeftHand = 17,
  RightHand = 18,
  LeftToes = 19,
  RightToes = 20,
  LeftEye = 21,
  RightEye = 22,
  Jaw = 23,
  LeftThumb1 = 24,
  LeftThumb2 = 25,
  LeftThumb3 = 26,
  LeftIndex1 = 27,
  LeftIndex2 = 28,
  LeftIndex3 = 29,
  LeftMiddle1 = 30,
  LeftMiddle2 = 31,
  LeftMiddle3 = 32,
  LeftRing1 = 33,
  LeftRing2 = 34,
  LeftRing3 = 35,
  LeftLittle1 = 36,
  LeftLittle2 = 37,
  LeftLittle3 = 38,
  RightThumb1 = 39,
  RightThumb2 = 40,
  RightThumb3 = 41,
  RightIndex1 = 42,
  RightIndex2 = 43,
  RightIndex3 = 44,
  RightMiddle1 = 45,
  RightMiddle2 = 46,
  RightMiddle3 = 47,
  RightRing1 = 48,
  RightRing2 = 49,
  RightRing3 = 50,
  RightLittle1 = 51,
  RightLittle2 = 52,
  RightLittle3 = 53,
  UpperChest = 54,
  LastBone = 55,
}

---Emits and moves particles.
---@class Velto.ParticleSystem : Velto.Component
---@field duration number
---@field loop boolean
---@field startDelay number
---@field playAutomatically boolean
---@field playbackSpeed number
---@field simulationSpace Velto.ParticleSpace
---@field randomSeed integer
---@field enableEmission boolean
---@field emissionRate number
---@field bursts Velto.ParticleBurst[]
---@field maxParticles integer
---@field shape Velto.ParticleShape
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startRotation number
---@field startColor Velto.Color
---@field spin number
---@field gravityModifier number
---@field lifetimeVariation number
---@field speedVariation number
---@field sizeVariation number
---@field rotationVariation number
---@field spinVariation number
---@field speedOverLife Velto.AnimationCurve
---@field gravityOverLife Velto.AnimationCurve
---@field sizeOverLife Velto.AnimationCurve
---@field colorOverLife Velto.ParticleColorKey[]
---@field isPlaying boolean # (read only)
---@field isPaused boolean # (read only)
---@field isStopped boolean # (read only)
---@field time number # (read only)
---@field particleCount integer # (read only)
---@field Play fun(self: Velto.ParticleSystem, withChildren?: boolean)
---@field Pause fun(self: Velto.ParticleSystem, withChildren?: boolean)
---@field Stop fun(self: Velto.ParticleSystem, withChildren?: boolean)
---@field Clear fun(self: Velto.ParticleSystem, withChildren?: boolean)
---@field IsAlive fun(self: Velto.ParticleSystem, withChildren?: boolean): boolean
---@field Simulate fun(self: Velto.ParticleSystem, seconds: number, withChildren?: boolean, restart?: boolean) # Leaves it paused.
---@field Emit fun(self: Velto.ParticleSystem, count: integer)
Velto.ParticleSystem = {}

---Draws the particles of the system beside it, facing the camera.
---@class Velto.ParticleSystemRenderer : Velto.Renderer
Velto.ParticleSystemRenderer = {}

---@enum Velto.ParticleSpace
Velto.ParticleSpace = {
  Local = 0,
  World = 1,
}

---Where particles are born and which way they leave.
---@class Velto.ParticleShape
---@field type Velto.ParticleShapeType
---@field radius number
---@field angle number
---@field size Velto.Vector3
---@field fromEdge boolean
---@overload fun(): Velto.ParticleShape
Velto.ParticleShape = {}

---@enum Velto.ParticleShapeType
Velto.ParticleShapeType = {
  Cone = 0,
  Sphere = 1,
  Hemisphere = 2,
  Circle = 3,
  Box = 4,
}

---So many particles at once, at a time within each run of a system.
---@class Velto.ParticleBurst
---@field time number
---@field count integer
---@overload fun(): Velto.ParticleBurst
Velto.ParticleBurst = {}

---A colour at a point of a particle's life, from 0 to 1.
---@class Velto.ParticleColorKey
---@field time number
---@field color Velto.Color
---@overload fun(): Velto.ParticleColorKey
Velto.ParticleColorKey = {}

---@class Velto.UI.UIBehaviour : Velto.ScriptBehaviour
Velto.UI.UIBehaviour = {}

---@class Velto.UI.EventSystem : Velto.UI.UIBehaviour
---@field current Velto.UI.EventSystem # (static) (read only)
---@field dragThreshold number
---@field selected Velto.SceneObject
---@field IsPointerOverUI fun(self: Velto.UI.EventSystem, pointerId?: integer): boolean
---@field RaycastAll fun(screenPoint: Velto.Vector2): Velto.UI.RaycastResult[] # The graphics under the point, the front-most first.
Velto.UI.EventSystem = {}

---@class Velto.UI.PointerEventData : Velto.Shared
---@field pointerId integer # (read only)
---@field position Velto.Vector2
---@field delta Velto.Vector2
---@field pressPosition Velto.Vector2
---@field scrollDelta Velto.Vector2
---@field currentRaycast Velto.UI.RaycastResult # (read only)
---@field pressRaycast Velto.UI.RaycastResult # (read only)
---@field pressed Velto.SceneObject # (read only)
---@field dragged Velto.SceneObject
---@field isDragging boolean # (read only)
---@field isClickPossible boolean
---@field useDragThreshold boolean
---@field clickCount integer # (read only)
---@field pressCamera Velto.Camera # (read only)
---@field hoverCamera Velto.Camera # (read only)
---@overload fun(): Velto.UI.PointerEventData
Velto.UI.PointerEventData = {}

---@class Velto.UI.RaycastResult
---@field sceneObject Velto.SceneObject
---@field camera Velto.Camera
---@field worldPosition Velto.Vector3
---@field screenPosition Velto.Vector2
Velto.UI.RaycastResult = {}

---@class Velto.UI.GraphicRaycaster : Velto.UI.UIBehaviour
---@field ignoreReversedGraphics boolean
---@field Raycast fun(self: Velto.UI.GraphicRaycaster, screenPoint: Velto.Vector2): Velto.UI.RaycastResult[] # The graphics under the point, the front-most first.
Velto.UI.GraphicRaycaster = {}

---@class Velto.UI.CanvasScaler : Velto.UI.UIBehaviour
---@field mode Velto.UI.CanvasScaler.Mode
---@field scaleFactor number
---@field referenceResolution Velto.Vector2
---@field match Velto.UI.CanvasScaler.Match
---@field matchWeight number # 0 keeps the reference width, 1 the reference height.
---@field worldPixelsPerUnit number
Velto.UI.CanvasScaler = {}

---@enum Velto.UI.CanvasScaler.Mode
Velto.UI.CanvasScaler.Mode = {
  Constant = 0,
  ScreenSize = 1,
}

---@enum Velto.UI.CanvasScaler.Match
Velto.UI.CanvasScaler.Match = {
  WidthOrHeight = 0,
  Expand = 1,
  Shrink = 2,
}

---@class Velto.UI.Graphic : Velto.UI.UIBehaviour
---@field color Velto.Color
---@field material Velto.Material # Nil stands for the built-in one.
---@field raycastTarget boolean
---@field mainTexture Velto.Texture # (read only)
---@field rectTransform Velto.RectTransform # (read only)
---@field canvas Velto.Canvas # (read only)
---@field canvasRenderer Velto.CanvasRenderer # (read only)
---@field SetNativeSize fun(self: Velto.UI.Graphic)
---@field FadeTint fun(self: Velto.UI.Graphic, target: Velto.Color, seconds: number, ignoreTimeScale: boolean)
---@field FadeAlpha fun(self: Velto.UI.Graphic, target: number, seconds: number, ignoreTimeScale: boolean)
---@field MarkGeometryDirty fun(self: Velto.UI.Graphic)
---@field Raycast fun(self: Velto.UI.Graphic, screenPoint: Velto.Vector2, eventCamera?: Velto.Camera): boolean # Whether a pointer there would hit this graphic, seen by that camera (nil: overlay).
Velto.UI.Graphic = {}

---@class Velto.UI.MaskableGraphic : Velto.UI.Graphic
---@field maskable boolean
Velto.UI.MaskableGraphic = {}

---@class Velto.UI.RawImage : Velto.UI.MaskableGraphic
---@field texture Velto.Texture
---@field uvRect Velto.Rect
Velto.UI.RawImage = {}

---@class Velto.UI.Image : Velto.UI.MaskableGraphic
---@field sprite Velto.Sprite
---@field overrideSprite Velto.Sprite
---@field type Velto.UI.Image.Type
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Velto.UI.Image.FillMethod
---@field fillOrigin integer
---@field fillClockwise boolean
---@field fillAmount number
---@field nativeSize Velto.Vector2 # (read only)
Velto.UI.Image = {}

---@enum Velto.UI.Image.Type
Velto.UI.Image.Type = {
  Simple = 0,
  Sliced = 1,
  Tiled = 2,
  Filled = 3,
}

---@enum Velto.UI.Image.FillMethod
Velto.UI.Image.FillMethod = {
  Horizontal = 0,
  Vertical = 1,
  Radial90 = 2,
  Radial180 = 3,
  Radial360 = 4,
}

---@class Velto.UI.Text : Velto.UI.MaskableGraphic
---@field text string
---@field font Velto.Font # Nil stands for the default font.
---@field fontSize integer
---@field fontStyle Velto.FontStyle
---@field alignment Velto.TextAnchor
---@field lineSpacing number
---@field readsTags boolean
---@field horizontalOverflow Velto.UI.Text.HorizontalOverflow
---@field verticalOverflow Velto.UI.Text.VerticalOverflow
---@field bestFit boolean
---@field bestFitMinSize integer
---@field bestFitMaxSize integer
---@field shownFontSize integer # (read only)
---@field preferredWidth number # (read only)
---@field preferredHeight number # (read only)
Velto.UI.Text = {}

---@enum Velto.UI.Text.HorizontalOverflow
Velto.UI.Text.HorizontalOverflow = {
  Wrap = 0,
  Overflow = 1,
}

---@enum Velto.UI.Text.VerticalOverflow
Velto.UI.Text.VerticalOverflow = {
  Truncate = 0,
  Overflow = 1,
}

---@class Velto.UI.MeshEffect : Velto.UI.UIBehaviour
Velto.UI.MeshEffect = {}

---@class Velto.UI.Shadow : Velto.UI.MeshEffect
---@field effectColor Velto.Color
---@field effectDistance Velto.Vector2
---@field useGraphicAlpha boolean
Velto.UI.Shadow = {}

---@class Velto.UI.Outline : Velto.UI.Shadow
Velto.UI.Outline = {}

---@class Velto.UI.Mask : Velto.UI.UIBehaviour
---@field showGraphic boolean
Velto.UI.Mask = {}

---@class Velto.UI.RectMask : Velto.UI.UIBehaviour
Velto.UI.RectMask = {}

---@class Velto.UI.Selectable : Velto.UI.UIBehaviour
---@field interactable boolean
---@field transition Velto.UI.Selectable.Transition
---@field targetGraphic Velto.UI.Graphic # Unless one is set, the graphic beside it.
---@field colors Velto.UI.StateColors
---@field sprites Velto.UI.StateSprites
---@field image Velto.UI.Image # (read only)
---@field state Velto.UI.Selectable.State # (read only)
---@field AcceptsInput fun(self: Velto.UI.Selectable): boolean
---@field Select fun(self: Velto.UI.Selectable)
Velto.UI.Selectable = {}

---@enum Velto.UI.Selectable.Transition
Velto.UI.Selectable.Transition = {
  None = 0,
  ColorTint = 1,
  SpriteSwap = 2,
  Animation = 3,
}

---@enum Velto.UI.Selectable.State
Velto.UI.Selectable.State = {
  Normal = 0,
  Highlighted = 1,
  Pressed = 2,
  Disabled = 3,
}

---@class Velto.UI.StateColors
---@field normal Velto.Color
---@field highlighted Velto.Color
---@field pressed Velto.Color
---@field disabled Velto.Color
---@field fadeSeconds number
---@overload fun(): Velto.UI.StateColors
Velto.UI.StateColors = {}

---@class Velto.UI.StateSprites
---@field highlighted Velto.Sprite
---@field pressed Velto.Sprite
---@field disabled Velto.Sprite
---@overload fun(): Velto.UI.StateSprites
Velto.UI.StateSprites = {}

---@class Velto.UI.Button : Velto.UI.Selectable
---@field onClick Velto.UI.Button.ClickEvent # (read only)
Velto.UI.Button = {}

---@class Velto.UI.Button.ClickEvent : Velto.CallbackList
---@field AddListener fun(self: Velto.UI.Button.ClickEvent, listener?: (fun()))
---@field RemoveListener fun(self: Velto.UI.Button.ClickEvent, listener?: (fun()))
---@field Invoke fun(self: Velto.UI.Button.ClickEvent)
Velto.UI.Button.ClickEvent = {}

---@class Velto.UI.Toggle : Velto.UI.Selectable
---@field isOn boolean
---@field checkMark Velto.UI.Graphic
---@field group Velto.UI.ToggleGroup
---@field onValueChanged Velto.UI.Toggle.ChangeEvent # (read only)
---@field SetOnSilently fun(self: Velto.UI.Toggle, on: boolean)
Velto.UI.Toggle = {}

---@class Velto.UI.Toggle.ChangeEvent : Velto.CallbackList
---@field AddListener fun(self: Velto.UI.Toggle.ChangeEvent, listener?: (fun(a: boolean)))
---@field RemoveListener fun(self: Velto.UI.Toggle.ChangeEvent, listener?: (fun(a: boolean)))
---@field Invoke fun(self: Velto.UI.Toggle.ChangeEvent, argument1: boolean)
Velto.UI.Toggle.ChangeEvent = {}

---@class Velto.UI.ToggleGroup : Velto.UI.UIBehaviour
---@field allowSwitchOff boolean
---@field activeToggle Velto.UI.Toggle # (read only)
---@field SwitchAllOff fun(self: Velto.UI.ToggleGroup)
Velto.UI.ToggleGroup = {}

---@class Velto.UI.Slider : Velto.UI.Selectable
---@field fill Velto.RectTransform
---@field handle Velto.RectTransform
---@field direction Velto.UI.Slider.Direction
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number
---@field onValueChanged Velto.UI.Slider.ChangeEvent # (read only)
Velto.UI.Slider = {}

---@enum Velto.UI.Slider.Direction
Velto.UI.Slider.Direction = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---@class Velto.UI.Slider.ChangeEvent : Velto.CallbackList
---@field AddListener fun(self: Velto.UI.Slider.ChangeEvent, listener?: (fun(a: number)))
---@field RemoveListener fun(self: Velto.UI.Slider.ChangeEvent, listener?: (fun(a: number)))
---@field Invoke fun(self: Velto.UI.Slider.ChangeEvent, argument1: number)
Velto.UI.Slider.ChangeEvent = {}

---@class Velto.UI.Scrollbar : Velto.UI.Selectable
---@field handle Velto.RectTransform
---@field direction Velto.UI.Scrollbar.Direction
---@field size number
---@field value number
---@field onValueChanged Velto.UI.Scrollbar.ChangeEvent # (read only)
Velto.UI.Scrollbar = {}

---@enum Velto.UI.Scrollbar.Direction
Velto.UI.Scrollbar.Direction = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---@class Velto.UI.Scrollbar.ChangeEvent : Velto.CallbackList
---@field AddListener fun(self: Velto.UI.Scrollbar.ChangeEvent, listener?: (fun(a: number)))
---@field RemoveListener fun(self: Velto.UI.Scrollbar.ChangeEvent, listener?: (fun(a: number)))
---@field Invoke fun(self: Velto.UI.Scrollbar.ChangeEvent, argument1: number)
Velto.UI.Scrollbar.ChangeEvent = {}

---@class Velto.UI.ScrollView : Velto.UI.UIBehaviour
---@field content Velto.RectTransform
---@field viewport Velto.RectTransform # Its own rectangle while none is set.
---@field horizontal boolean
---@field vertical boolean
---@field movementType Velto.UI.ScrollView.MovementType
---@field elasticity number # About how many seconds an elastic view takes to spring back.
---@field inertia boolean
---@field decelerationRate number # The share of its speed that a flung view keeps after a second.
---@field scrollSensitivity number # Units per notch of the wheel.
---@field horizontalScrollbar Velto.UI.Scrollbar
---@field verticalScrollbar Velto.UI.Scrollbar
---@field normalizedPosition Velto.Vector2 # 0 at the left and bottom ends, 1 at the right and top ones.
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field velocity Velto.Vector2
---@field onValueChanged Velto.UI.ScrollView.ChangeEvent # (read only)
---@field StopMovement fun(self: Velto.UI.ScrollView)
Velto.UI.ScrollView = {}

---@enum Velto.UI.ScrollView.MovementType
Velto.UI.ScrollView.MovementType = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

---@class Velto.UI.ScrollView.ChangeEvent : Velto.CallbackList
---@field AddListener fun(self: Velto.UI.ScrollView.ChangeEvent, listener?: (fun(a: Velto.Vector2)))
---@field RemoveListener fun(self: Velto.UI.ScrollView.ChangeEvent, listener?: (fun(a: Velto.Vector2)))
---@field Invoke fun(self: Velto.UI.ScrollView.ChangeEvent, argument1: Velto.Vector2)
Velto.UI.ScrollView.ChangeEvent = {}

---Writes texts to a file without waiting for the disk.
---@class AsyncIO : Velto.Shared
---@field Write fun(self: AsyncIO, text?: string)
---@field IsClosed fun(self: AsyncIO): boolean
---@field Close fun(self: AsyncIO)
---@overload fun(path: string): AsyncIO
AsyncIO = {}

---A local date and time. GUtility makes them from Unix seconds.
---@class DateTime
---@field Year integer # (read only)
---@field Month integer # (read only)
---@field Day integer # (read only)
---@field Hour integer # (read only)
---@field Minute integer # (read only)
---@field Second integer # (read only)
---@field DayOfYear integer # (read only)
---@field DayOfWeek integer # (read only) Sunday is 0.
---@field ToString fun(self: DateTime): string
DateTime = {}

---@class GUtility
---@field ServerTime integer # (static) (read only)
---@field ServerDateTime DateTime # (static) (read only)
---@field serverTimeOffset integer # (static)
---@field HashString fun(text: string): integer
---@field Md5Sum fun(text: string): string
---@field CrcHash fun(text: string): integer # Every character beyond ASCII counts as "?".
---@field CrcHash fun(bytes: Velto.ByteArray|string): integer
---@field ComputeFileChecksum fun(path: string): integer
---@field EncodeXY fun(payload: string, key: string): string
---@field iclock fun(): integer
---@field TimeStampToDateTime fun(seconds: integer): DateTime
---@field DateTimeToTimeStamp fun(time: DateTime): integer
---@field SyncTimeFromServer fun(seconds: integer)
---@field GetNaturalDaysCount fun(from: DateTime, to: DateTime): integer
---@field GetHoursCount fun(from: DateTime, to: DateTime): integer
---@field NoCacheUrl fun(url: string): string
---@field CreateDirectory fun(path: string)
---@field UnZipFile fun(archive: Velto.ByteArray|string, folder: string)
---@field CompressZip fun(entryName: string, data: Velto.ByteArray|string): integer, Velto.ByteArray # Gives the archive's length and the archive; for nil data, only 0.
---@field CompressZip fun(entryName: string, data?: string): integer
---@field GetStringLength fun(text?: string): integer
---@field GetStringCut fun(text?: string, width: integer): string?
---@field EncodeNonAsciiCharacters fun(text: string): string
---@field FilterEmojiString fun(text: string): string # Also doubles every "%".
---@field StringHasEmoji fun(text: string): boolean
---@field RayCastUI fun(x: number, y: number): boolean
---@field ScreenShoot fun(callback?: (fun(a: Velto.Texture2D))): string # The callback gets the screen's picture at the end of the frame.
---@field GetVersionInfo fun(): string
GUtility = {}

---Integers and texts that survive restarts. Setting a value does not save it.
---@class GamePrefs
---@field GetInt fun(key: string, default: integer): integer
---@field SetInt fun(key: string, value: integer)
---@field GetString fun(key: string, default?: string): string?
---@field SetString fun(key: string, value: string)
---@field Load fun()
---@field Save fun()
GamePrefs = {}

---@class LuaComponent : Velto.ScriptBehaviour
---@field LuaModule table # (read only)
---@field Bind fun(sceneObject: Velto.SceneObject, module?: table, bindings: table): LuaComponent # Adds a new component. The bindings are pairs: {LuaComponentFunc.OnEveryFrame, f}; they may be left out only with a nil module, which binds nothing.
---@field GetLuaComponent fun(sceneObject: Velto.SceneObject): table
---@field ConvertObjectParameterToHeroAttackCheckPoint fun(event: Velto.AnimationEvent): HeroAttackCheckPointObject
---@field ConvertObjectParameterToMoveCurve fun(event: Velto.AnimationEvent): MoveCurveObject
---@field FetchFrameAnimationEvent fun(self: LuaComponent): Velto.AnimationEvent[]?
---@field ClearFrameAnimationEvent fun(self: LuaComponent)
---@field OnAnimatorStateEnter fun(self: LuaComponent, stateHash: integer, tagHash: integer)
---@field OnAnimatorStateExit fun(self: LuaComponent, stateHash: integer, tagHash: integer)
LuaComponent = {}

---@enum LuaComponentFunc
LuaComponentFunc = {
  OnCreated = 0,
  OnFirstFrame = 1,
  OnEveryFrame = 2,
  OnLateFrame = 3,
  OnPhysicsStep = 4,
  OnDestroyed = 5,
  OnShown = 6,
  OnHidden = 7,
  OnRootMotion = 8,
  OnAnimationEventPve = 9,
  OnAnimationEvent = 10,
  OnAnimationAttack = 11,
  OnAnimationAttackPve = 12,
  OnAnimationForwardStartPve = 13,
  OnAnimationForwardStart = 14,
  OnAnimationForwardEndPve = 15,
  OnAnimationForwardEnd = 16,
  OnAnimationBackwardStart = 17,
  OnAnimationBackwardStartPve = 18,
  OnAnimationBackwardEnd = 19,
  OnAnimationBackwardEndPve = 20,
  OnAddCameraModifier = 21,
  OnRemoveCameraModifier = 22,
  OnPlayCameraShake = 23,
  OnPressDown = 24,
  OnPressUp = 25,
  OnAnimationAttackStart = 26,
  OnAnimationAttackEnd = 27,
  OnAnimationVariableModifier = 28,
  DealFrameAnimationEvent = 29,
  OnFocusChanged = 30,
  OnPauseChanged = 31,
  OnAnimationHug = 32,
  OnAnimationHugEnd = 33,
  OnAnimationAttackWarning = 34,
  OnAnimationAttackWarningEnd = 35,
  OnAnimationBodyBox = 36,
  OnOverlapBegin = 37,
  OnOverlapKeep = 38,
  OnOverlapLeave = 39,
  OnAnimatorStateEnter = 40,
  OnAnimatorStateExit = 41,
  Max = 42,
}

---@class LuaTimerEx
---@field Add fun(delayMs: integer, callback?: function): integer
---@field Add fun(delayMs: integer, cycleMs: integer, callback?: function): integer
---@field Add fun(...: any) # Any other arguments are an error.
---@field Delete fun(sn: integer)
---@field DeleteAll fun()
---@field Tick fun(seconds: number)
LuaTimerEx = {}

---@class BasicTool
---@field setLog fun() # (static) Never called.
---@field priorityColliders Velto.BoxCollider[] # (static) What takes a touch before the two buttons. Reading gives a copy.
---@field localHeadLoading table<Velto.UI.Image, string> # (static) (read only) What each image waits for; reading gives a copy.
---@field socialHeadLoading table<Velto.UI.Image, string> # (static) (read only)
---@field cacheHeadLoading table<Velto.UI.Image, string> # (static) (read only)
---@field GetVersion fun(): string
---@field GetVersionCode fun(): integer
---@field GetVersionIdentifier fun(): string
---@field GetStragetyOrder fun(): integer
---@field SetVersionRequestForce fun(force: string)
---@field MoneyFormat fun(number: number): string
---@field NumberFormat fun(number: number): string
---@field GetSystemTime fun(): integer
---@field GetSystemTimeString fun(): string
---@field TimeStart fun()
---@field TimStop fun()
---@field TimeReset fun()
---@field TimeElapsed fun(): integer
---@field OpenAudio fun(open: boolean)
---@field GetAudio fun(): boolean
---@field UnloadUnusedAssets fun()
---@field GetAnimationState fun(animation: Velto.Animation, name: string): Velto.AnimationState
---@field PrintBattleLog fun(text?: string) # Does nothing.
---@field Pause fun(paused: boolean) # Does nothing.
---@field SetCrashFilter fun(filter: string)
---@field CloseCrashReporter fun()
---@field RegisterEscapeHandler fun(handler?: (fun()))
---@field HandleEscape fun()
---@field KillApplication fun()
---@field BootProgress fun(fraction: number, info: string)
---@field GetClipAttackRanage fun(clip?: Velto.AnimationClip): number # How far the clip's first attack reaches, in world units.
---@field AddUltimateBattleCamCS fun(object: Velto.SceneObject) # The object must have a Camera.
---@field RemoveUltimateBattleCamCS fun(object: Velto.SceneObject)
---@field SetLeftRightWall fun(left: number, right: number) # The furthest that a later SetIsPVP(false, ...) lets the camera go; both start at 0.
---@field SetIsPVP fun(isPvp: boolean, leftBoundary: number, rightBoundary: number) # Also loads that mode's tuning.
---@field GetIsPVP fun(): boolean
---@field SetCameraPlayer fun(player?: Velto.SceneObject)
---@field GetCameraPlayer fun(): Velto.SceneObject
---@field SetCameraEnemy fun(enemy?: Velto.SceneObject)
---@field SetHaveBossToCam fun(haveBoss: boolean) # The enemy is framed only while this is on, in PVP too.
---@field SetPveEnemy fun(boss?: Velto.SceneObject) # Changes nothing.
---@field AddMonsterTransform fun(monster?: Velto.Transform)
---@field RemoveMonsterTransform fun(monster?: Velto.Transform)
---@field ResetMonstersTransformList fun()
---@field SetCameraPaused fun(paused: boolean)
---@field SetCamIgnoreBoundary fun(ignore: boolean)
---@field ResetBattleCamForce fun() # The camera follows without lag for two frames.
---@field SetAnimationFollow fun(minHeight: number, maxHeight: number)
---@field SetActiveCameraModifierHeight fun(height: number) # Shows from the next SetIsPVP on.
---@field SetCameraMoveSpeed fun(speed: number)
---@field SetCameraFocOffset fun(offset: Velto.Vector3)
---@field SetCameraFoucsOffsetVal fun(lead: number)
---@field SetCameraFoucsOffset fun(isForward: boolean)
---@field GetIsLLock fun(): boolean
---@field GetIsRLock fun(): boolean
---@field GetPveLeftBarride fun(): number
---@field GetPveRightBarride fun(): number
---@field AddCameraModifierForCharge fun(isPvp: boolean, modNum: integer, name: string, priority: integer, loopDuration: number) # `priority` multiplies the preset's yaw; the modifier's priority is the preset's.
---@field RemoveCameraModifier fun(name: string)
---@field ClearAllModifiers fun()
---@field PlayCameraShake fun(isPvp: boolean, number: integer) # The camera data's shakes are numbered from 1.
---@field CancleCameraShake fun()
---@field AddUltimateAttackButtonCS fun(object: Velto.SceneObject, ignoreColliders?: Velto.BoxCollider[], clickSfx?: Velto.SceneObject)
---@field AddUltimateBlockButtonCS fun(object: Velto.SceneObject, ignoreColliders?: Velto.BoxCollider[], clickSfx?: Velto.SceneObject)
---@field ModifyUltimateAttackButtonIngoreCollider fun(collider?: Velto.BoxCollider, add: boolean)
---@field ModifyUltimateBlockButtonIngoreCollider fun(collider?: Velto.BoxCollider, add: boolean)
---@field SetButtonPlayer fun(player?: Velto.SceneObject) # Whose dealPlayerInputEvent the two buttons call.
---@field SetButtonEnabled fun(enabled: boolean) # Switches the two buttons and every swipe detector.
---@field SetUltimateButtonPressDuration fun(attackSeconds: number, blockSeconds: number)
---@field AddPriorityColliders fun(collider?: Velto.BoxCollider)
---@field RemovePriorityColliders fun(collider?: Velto.BoxCollider)
---@field AddSwipeDetectionCS fun(player: Velto.SceneObject)
---@field RemoveSwipeDetectionCS fun(player: Velto.SceneObject)
---@field AddUltimateYoButtonCS fun(object: Velto.SceneObject, dealInput?: (fun(a: integer))) # The gamepad gets the handler too, if it is in use by now.
---@field GetButtonStatus fun(): integer
---@field GetFingerid fun(): integer
---@field RefreshJoyStickData fun()
---@field ClearButtons fun() # Forgets the controls, which go on working, and the gamepad's handler.
---@field UseGamepad fun(use: boolean)
---@field IsUsingGamepad fun(): boolean
---@field IsGamepadActive fun(): boolean
---@field OpenGamepadConnectDialog fun() # There is no dialog: this connects the first pad.
---@field ConnectGamepad fun(connect: boolean)
---@field SetHeadGrey fun(image: Velto.UI.Image, isGrey: boolean) # True gives the image a new grey material; false clears its material, whoever set it.
---@field SetImageGrey fun(image: Velto.UI.Image, isGrey: boolean)
---@field SetRawImageGrey fun(image: Velto.UI.RawImage, isGrey: boolean)
---@field SetImageSoftGrey fun(image: Velto.UI.Image, isGrey: boolean) # A copy of the image's material with "_GrayIntensity" at 1 or 0.
---@field UpdateTiltScroll fun(object: Velto.SceneObject)
---@field UpdateMatrixStar fun(object: Velto.SceneObject, Attack: number, Defense: number, Skill: number, Speed: number, Auxiliary: number, callback?: (fun())) # Without a radar chart on the object, nothing happens and the callback never comes.
---@field UpdateMatrix fun(object: Velto.SceneObject, attr1: number, attr2: number, attr3: number, attr4: number, attr5: number, attr6: number, callback?: (fun()))
---@field RotateTexture fun(texture: Velto.Texture2D, angle: number): Velto.Texture2D # A new texture a quarter turned for exactly 90 or -90; the same one for any other angle.
---@field GetNearClipPlanePos fun(vFarPos: Velto.Vector3): Velto.Vector3
---@field GetNearClipPlanePos fun(vFarPos: Velto.Vector3, maxZ: number): Velto.Vector3
---@field ReplaceMaterials fun(tar: Velto.SceneObject, mat?: Velto.Material, param_s: string[], curve_s: Velto.AnimationCurve)
---@field ReplaceMaterials fun(tar: Velto.SceneObject, mat?: Velto.Material, param_s: string[], curve_s: Velto.AnimationCurve, isMulti: boolean, multipler: number)
---@field AddMaterials fun(obj: Velto.SceneObject, mat?: Velto.Material)
---@field SwitchObjWithEffect fun(go: Velto.SceneObject, duration: number, endValue: number, callback?: (fun())) # Without active renderers, or without the rim material, the callback never comes.
---@field ArrayToList fun(array: string[]): string[]
---@field SetPalaneShadow fun(go: Velto.SceneObject, lightDir: Velto.Vector3, shadowHight: number, shadowFallOff: number)
---@field SetPalaneShadow fun(go: Velto.SceneObject, shadowHight: number)
---@field CommonDissolveSimple fun(dissovleMats: Velto.Material[], go?: Velto.SceneObject, duration: number, isIn: boolean, ease: XEase, callback?: (fun()))
---@field LotteryDissolveSimple fun(dissovleMats: Velto.Material[], go?: Velto.SceneObject, duration: number, isIn: boolean, callback?: (fun())) # Leaves the dissolve materials in place; calls back once its last tween ends.
---@field MainDissolveSimple fun(dissovleMats: Velto.Material[], go?: Velto.SceneObject, duration: number, isIn: boolean, callback?: (fun()))
---@field SetPlayerHeadLocal fun(n: integer, image: Velto.UI.Image, callback?: (fun()))
---@field SetPlayerHeadSocial fun(url: string, image: Velto.UI.Image, callback?: (fun())): Velto.Task # Through the "HeadIcons" cache; a failed download or an answer that is no picture shows the default head.
---@field SetFaceImage fun(url: string, image: Velto.UI.Image, callback?: (fun())): Velto.Task # Through the "BeatFace" cache; calls back after 5 s of game time at the latest.
---@field CacheTexture fun(texture: Velto.Texture2D, filePath: string, folderPath: string, size: integer)
BasicTool = {}

---@class LuaHandheld
---@field PlayFullScreenMovie fun(path: string)
---@field PlayFullScreenMovie fun(path: string, background: Velto.Color)
---@field PlayFullScreenMovie fun(path: string, background: Velto.Color, controls: Velto.MovieControls) # Unlike the shorter forms, this one fills the screen.
---@field PlayFullScreenMovie fun(path: string, background: Velto.Color, controls: Velto.MovieControls, scaling: Velto.MovieScaling)
---@field Vibrate fun()
LuaHandheld = {}

---Fetches a category of optional packs while the game runs.
---@class DownloadStragety : Velto.Shared
---@field IsInWifiOrForceDownload boolean # (static)
---@field DownloadNextStrategy fun(strategy: integer, progressCallback?: (fun(a: number, b: number))): Velto.Waitable # The download as something to yield from a task, which starts it.
---@field StartDownload fun(stragety: integer, progressCallback?: (fun(a: number, b: number)))
---@field StopDownload fun()
---@overload fun(): DownloadStragety
DownloadStragety = {}

---Loads assets and scenes by path, from packs, loose files and the built-in resources.
---@class XRes
---@field LoadAsync fun(path: string, type: Velto.Class, callback?: (fun(a: Velto.Object))): Velto.Task
---@field LoadAsync fun(path: string, callback?: (fun(a: Velto.Object))): Velto.Task
---@field LoadMultiAsync fun(paths: string[], callback?: (fun(a: Velto.Object[]))): Velto.Task
---@field LoadScene fun(name: string)
---@field LoadSceneAsync fun(name: string, callback?: (fun(a: boolean))): Velto.Task
---@field Unload fun(asset: Velto.Object): boolean
---@field Unload fun(path: string): boolean
XRes = {}

---A packet to send or one that was received, with a cursor. It holds up to 8192 bytes.
---@class LuaPacket : Velto.Shared
---@field Type fun(self: LuaPacket): integer
---@field Timestamp fun(self: LuaPacket): integer
---@field Offset fun(self: LuaPacket): integer
---@field ReadChar fun(self: LuaPacket): integer # 48 at the end of the packet.
---@field ReadByte fun(self: LuaPacket): integer
---@field ReadShort fun(self: LuaPacket): integer
---@field ReadUShort fun(self: LuaPacket): integer
---@field ReadInt fun(self: LuaPacket): integer
---@field ReadUInt fun(self: LuaPacket): integer
---@field ReadString fun(self: LuaPacket): string
---@field ReadBigString fun(self: LuaPacket): string
---@field ReadFloat fun(self: LuaPacket): number
---@field ReadBlock fun(self: LuaPacket): string
---@field WriteChar fun(self: LuaPacket, code: number)
---@field WriteByte fun(self: LuaPacket, value: number)
---@field WriteShort fun(self: LuaPacket, value: number)
---@field WriteUShort fun(self: LuaPacket, value: number)
---@field WriteInt fun(self: LuaPacket, value: number)
---@field WriteUInt fun(self: LuaPacket, value: number)
---@field WriteString fun(self: LuaPacket, text: string)
---@field WriteBigString fun(self: LuaPacket, text: string)
---@field WriteFloat fun(self: LuaPacket, value: number)
---@field WriteBlock fun(self: LuaPacket, bytes?: any)
---@field PushIntAt fun(self: LuaPacket, offset: integer, value: number) # Overwrites an integer and leaves the cursor alone.
---@field CopyBlock fun(self: LuaPacket, bytes?: any) # Makes the packet a copy of the bytes, for reading from their start.
---@overload fun(type: integer): LuaPacket
---@overload fun(type: integer, sn: number): LuaPacket
LuaPacket = {}

---A packet of up to 512 bytes.
---@class LuaMiniPacket : LuaPacket
---@overload fun(type: integer): LuaMiniPacket
LuaMiniPacket = {}

---A connection to a game server.
---@class Server : Velto.Shared
---@field hostname string
---@field address string
---@field port integer
---@field autoReconnect boolean # Arms one reconnect, which clears it.
---@field checkConnection boolean
---@field pingInterval number
---@field isMain boolean # (read only)
---@field sid integer # (read only)
---@field Connected boolean # (read only)
---@field Online boolean # (read only)
---@field Connect fun(self: Server, host?: string, ip?: string, port: integer): boolean # Tries the host, then the ip. The handler gets type 1 or 4.
---@field Disconnect fun(self: Server)
---@field Reconnect fun(self: Server)
---@field Send fun(self: Server, packet: LuaPacket)
---@field SetUserData fun(self: Server, data1: number, data2: number, data3: number, data4: number) # TCP: a first 1 asks for the stream transform. KCP: the handshake's four numbers.
---@field Activate fun(self: Server) # The handler is called only while the connection is active. Three can be at a time.
---@field Deactivate fun(self: Server)
---@field GetRemoteInfo fun(self: Server): string
---@field Log fun(self: Server, text?: string) # Does nothing.
---@overload fun(conType: integer, isMain: boolean, handler?: (fun(a: LuaPacket))): Server
Server = {}

---@class HitReactInfo : Velto.Shared
---@field hitPointRot Velto.Quaternion
---@field hitPoint Velto.Vector3
---@field cameraShake HitReactInfo.HitReactCamShakeType
---@field cameraMonsterShake HitReactInfo.HitReactCamShakeType
---@field hitAudio Velto.SceneObject
---@field canBlock boolean
---@field canBlockDown boolean
---@field canBreakArm boolean
---@field blockFreeze integer
---@field blockFreezeSelf integer
---@field hitReactAni HitReactInfo.HitReactAniType
---@field airHitReactAni HitReactInfo.AirHitReactAniType
---@field hitEffects XEffectConfigObject[]
---@field dynamicLightInstance DynamicPointLightInstance
---@field freeze integer
---@field freezeSelf integer
---@field freezehero integer
---@field freemonsterSelf integer
---@field airFreeze integer
---@field airFreezeSelf integer
---@field airFreezeHero integer
---@field airFreezeMonsterSelf integer
---@field hookEnable boolean
---@field monAtkEnable boolean
---@field isLastAttack boolean
---@field shakeDelta number
---@field cameraMod string?
---@field cameraModDuration number
---@field flowHitReactAni HitReactInfo.HitReactAniType
---@field monsterCameraShake HitReactInfo.HitReactCamShakeType
---@field bulletCameraShake HitReactInfo.HitReactCamShakeType
---@field canBlockMonster boolean
---@field ignInvulnerable boolean
---@field breakSuperArmor boolean
---@field canSendDamage boolean
---@field hitReactAniMonster HitReactInfo.HitReactAniType
---@field hitReactAniSuperMonter HitReactInfo.HitReactAniType
---@field hitMutiAniMonster HitReactInfo.HitReactAniType
---@field hitBossAniMonster HitReactInfo.HitReactAniType
---@field hitReactAirMonster HitReactInfo.AirHitReactAniType
---@field stunConsume number
---@field hitEffectsMonster XEffectConfigObject[]
---@field freezeMonster integer
---@field freezeMonsterSelf integer
---@field monsterShakeDelta number
---@overload fun(): HitReactInfo
HitReactInfo = {}

---@class HeroAttackCheckPointObject : Velto.DataAsset
---@field AssetGUID string
---@field attackName string
---@field bone Velto.HumanoidBone
---@field position Velto.Vector3
---@field rotation Velto.Quaternion
---@field range number
---@field rangeMonster number
---@field rangeMonsterVector4 Velto.Vector4
---@field attackRangeY number
---@field rangeMonsterOffset Velto.Vector4
---@field AttackBoxOffsetX integer
---@field AttackBoxOffsetY integer
---@field AttackBoxWidth integer
---@field AttackBoxHeight integer
---@field IsAttackBoxFollowBone boolean
---@field blur boolean
---@field blurDist number
---@field blurStrength number
---@field blurFrame integer
---@field dmgCurrent integer
---@field dmgTotal integer
---@field dmgRate integer
---@field hitReact HitReactInfo
---@field checkType HeroAttackCheckPointObject.AttackCheckType
---@field attackRange HeroAttackCheckPointObject.AttackRangeType
---@field attackSfx XEffectConfigObject
---@field attackSfxProp AttackSfxProperty
---@field attackSfxPropPVE AttackSfxProperty
---@field simulation boolean
---@field delay number
---@field aniClip Velto.AnimationClip
---@field stringParam string?
---@field tackleTime number
---@field MissHitDisAttackWindow boolean
---@field BuffIdSelf integer
---@field BuffTimeSelf number
---@field BuffIdTarget integer
---@field BuffTimeTarget number
---@overload fun(): HeroAttackCheckPointObject
HeroAttackCheckPointObject = {}

---@class HeroAttackCheckPoint : HeroAttackCheckPointObject
---@overload fun(): HeroAttackCheckPoint
HeroAttackCheckPoint = {}

---@class AnimatorSimulationComponent : Velto.ScriptBehaviour
---@field GetClipLength fun(self: AnimatorSimulationComponent, nameHash: integer): number
---@field GetClipLength fun(self: AnimatorSimulationComponent, stateName: string): number
---@field GetStateName fun(self: AnimatorSimulationComponent, nameHash: integer): string
---@field GetClipEventTime fun(self: AnimatorSimulationComponent, nameHash: integer, eventName: string, stringParam?: string): number
---@field GetClipEventTime fun(self: AnimatorSimulationComponent, stateName: string, eventName: string, stringParam?: string): number
AnimatorSimulationComponent = {}

---@class AnimatorSimulation : AnimatorSimulationComponent
AnimatorSimulation = {}

---@class AnimationCurveData : Velto.Shared
---@field key integer
---@field desc string
---@field curve Velto.AnimationCurve
---@overload fun(): AnimationCurveData
AnimationCurveData = {}

---@class CurvesDatabaseObject : Velto.DataAsset
---@field Instance CurvesDatabaseObject # (static)
---@field curves AnimationCurveData[]
---@field getCurves fun(self: CurvesDatabaseObject): AnimationCurveData[]
---@overload fun(): CurvesDatabaseObject
CurvesDatabaseObject = {}

---@class CurvesDatabase : CurvesDatabaseObject
---@overload fun(): CurvesDatabase
CurvesDatabase = {}

---@class RenderSettingsConfigObject : Velto.DataAsset
---@field GlobalLightDiffuse Velto.Color
---@field GlobalLightDiffuse1 Velto.Color
---@field GlobalLightSpecular Velto.Color
---@field GlobalLightRotation Velto.Vector3
---@field GlobalLightRotation1 Velto.Vector3
---@field EnvGlobalLightDiffuse Velto.Color
---@field EnvGlobalLightSpecular Velto.Color
---@field EnvGlobalLightRotation Velto.Vector3
---@field EnvironmentCubemap Velto.Cubemap
---@field EnvironmentBlurryCubemap Velto.Cubemap
---@field PlanarReflectionCameraClearColor Velto.Color
---@field PlanarReflectionRamp number
---@field FogColor Velto.Color
---@field FogDistStart number
---@field FogDistEnd number
---@field FogHeightStart number
---@field FogHeightEnd number
---@field PostFXBloomBlur number
---@field PostFXBloomRamp number
---@field PostFXBloomColor Velto.Color
---@field PostFXBloomIntensity number
---@field PostFXBloomThreshold number
---@field PostFXBloomThresholdColor Velto.Color
---@field PostFXDistortIntensity Velto.Vector2
---@field PostFXDistortBumpAmt number
---@field IsStartMotionBlur boolean
---@field CullingLayerMask integer
---@field AccumOrig number
---@field ParticleColor Velto.Color
---@field AdjustmentScaleBase Velto.Color
---@field AdjustmentOffsetBase Velto.Color
---@field AdjustmentNoRelfScale Velto.Color
---@field AdjustmentNoRelfOffset Velto.Color
---@field AdjustmentNoRelfSpecScale Velto.Color
---@field AdjustmentNoRelfSpecOffset Velto.Color
---@overload fun(): RenderSettingsConfigObject
RenderSettingsConfigObject = {}

---@class RenderSettingsConfig : RenderSettingsConfigObject
---@overload fun(): RenderSettingsConfig
RenderSettingsConfig = {}

---@class RenderSettingsBase : Velto.ScriptBehaviour
---@field BlendInTime number
---@field LightProbeMax number
---@field LightProbeOffset number
---@field LightProbeScale number
---@field ApplyAtSceneLoad fun(self: RenderSettingsBase)
---@field ApplyBlend fun(self: RenderSettingsBase, dest?: RenderSettingsBase, destFactor: number)
---@field DidLoad fun(self: RenderSettingsBase)
---@field WillUnload fun(self: RenderSettingsBase)
---@field MarkAsChanged fun(self: RenderSettingsBase)
RenderSettingsBase = {}

---@class RenderSettingsInstance : RenderSettingsBase
---@field Config RenderSettingsConfigObject
---@field PostFXVignetteIntensity number
---@field IsApplySceneLoad boolean
---@field IsDebug boolean
---@field forceUpdate boolean # (static)
---@field Instance RenderSettingsInstance # (static) (read only)
---@field gyro any # (read only) There is no gyroscope here: always nil.
---@field AdjustmentColor Velto.Color
---@field AdjustmentColorAdd Velto.Color
---@field GlobalLightDiffuse Velto.Color
---@field GlobalLightDiffuse1 Velto.Color
---@field GlobalLightSpecular Velto.Color
---@field GlobalLightRotation Velto.Vector3
---@field GlobalLightRotation1 Velto.Vector3
---@field EnvGlobalLightDiffuse Velto.Color
---@field EnvGlobalLightSpecular Velto.Color
---@field EnvGlobalLightRotation Velto.Vector3
---@field EnvironmentCubemap Velto.Cubemap
---@field EnvironmentBlurryCubemap Velto.Cubemap
---@field PlanarReflectionCameraClearColor Velto.Color
---@field PlanarReflectionRamp number
---@field FogColor Velto.Color
---@field FogDistStart number
---@field FogDistEnd number
---@field FogHeightStart number
---@field FogHeightEnd number
---@field PostFXBloomBlur number
---@field PostFXBloomRamp number
---@field PostFXBloomColor Velto.Color
---@field PostFXBloomIntensity number
---@field PostFXBloomThreshold number
---@field PostFXBloomThresholdColor Velto.Color
---@field PostFXDistortIntensity Velto.Vector2
---@field PostFXDistortBumpAmt number
---@field IsStartMotionBlur boolean
---@field CullingLayerMask integer
---@field AccumOrig number
---@field ParticleColor Velto.Color
---@field AdjustmentScaleBase Velto.Color
---@field AdjustmentOffsetBase Velto.Color
---@field AdjustmentNoRelfScale Velto.Color
---@field AdjustmentNoRelfOffset Velto.Color
---@field AdjustmentNoRelfSpecScale Velto.Color
---@field AdjustmentNoRelfSpecOffset Velto.Color
---@field SetupGyro fun(self: RenderSettingsInstance)
---@field LoadRenderSettingsConfig fun(self: RenderSettingsInstance, resPath: string, useFullResPath: boolean): RenderSettingsConfigObject
---@field ApplyRenderSettingConfig fun(self: RenderSettingsInstance, applyNewConfig?: RenderSettingsConfigObject)
---@field ApplyRenderSettingConfig fun(self: RenderSettingsInstance, newConfigPath: string, useFullResPath: boolean)
---@field ResetConfigToDefault fun(self: RenderSettingsInstance)
RenderSettingsInstance = {}

---Fades the scene's colour adjustment to a share of its colour and back, in real time.
---@class ColorScene : Velto.ScriptBehaviour
---@field strength number
---@field Enable fun(self: ColorScene, dest: integer, duration: number) # The scale restarts from full, 255.
---@field Disable fun(self: ColorScene, duration: number)
ColorScene = {}

---Keeps its camera where another is, every frame.
---@class CameraClone : Velto.ScriptBehaviour
---@field origin Velto.Camera
---@field clearFlags Velto.CameraClearFlags
---@field cullingMask integer
---@field depth integer
---@field Sync fun(self: CameraClone)
---@field SetCullingMask fun(self: CameraClone, mask: integer)
CameraClone = {}

---Mirrors its object's placement across the plane x = 0.
---@class DoCamMirror : Velto.ScriptBehaviour
---@field DoMirror fun(self: DoCamMirror)
DoCamMirror = {}

---A device's quality profile, or what one scene allows of it.
---@class RenderLevelInfoObject : Velto.DataAsset
---@field ProfileName string
---@field ProfileId string
---@field GlobalEnvirInfo RenderLevelInfoObject.EnvironmentInfo
---@field scenesToIndex table<string, integer>
---@field ePLATFORM_COUNT integer # (static) (read only)
---@field eENVIRONMENT_COUNT integer # (static) (read only)
---@field eMSAA_COUNT integer # (static) (read only)
---@field eANISOTROPIC_COUNT integer # (static) (read only)
---@field ePARTICLE_QUALITY_COUNT integer # (static) (read only)
---@field ePOSTFX_QUALITY_COUNT integer # (static) (read only)
---@field ePOSTFX_COUNT integer # (static) (read only)
---@field eREFLECTION_QUALITY_COUNT integer # (static) (read only)
---@field eBLEND_WEIGHTS_COUNT integer # (static) (read only)
---@field eGLOBAL_QUALITY_COUNT integer # (static) (read only)
---@field EnvironmentForScene fun(self: RenderLevelInfoObject, scene: string): integer
---@overload fun(): RenderLevelInfoObject
RenderLevelInfoObject = {}

---A quality profile. Its qualities are the integers that RenderLevelInfoObject lists.
---@class RenderLevelInfoObject.EnvironmentInfo : Velto.Shared
---@field msaa integer # x1 1, x2 2, x4 4, x8 8; carried for the scripts.
---@field lod integer # The global maximum shader LOD.
---@field hiddenLayers integer
---@field particleQuality integer # Off -1, Low 0, Med 1, High 2.
---@field reflectionQuality integer # Off -1, Low 0, High 1.
---@field reflectedIgnoreLayers integer
---@field postFXQuality integer # Off -1, Low 0, High 1.
---@field postFX integer[] # RadialBlur 1, Bloom 2, Warp 4, Depth 8, MotionBlur 16, in the order wanted.
---@field blendWeights integer # OneBone 0, TwoBones 1, FourBones 4; carried for the scripts.
---@field globalQualityLevel integer # Low 0, Med 1, High 2; applied only by RenderLevelManager.DataLoaded.
---@field SetDefaults fun(self: RenderLevelInfoObject.EnvironmentInfo)
---@field SetPostFX fun(self: RenderLevelInfoObject.EnvironmentInfo, effects: integer[])
---@field SetEnumPostFX fun(self: RenderLevelInfoObject.EnvironmentInfo, effects: integer[])
---@overload fun(): RenderLevelInfoObject.EnvironmentInfo
RenderLevelInfoObject.EnvironmentInfo = {}

---@class RenderLevelInfo : RenderLevelInfoObject
RenderLevelInfo = {}

---How expensive the current scene's rendering may be.
---@class RenderLevelManager : Velto.Shared
---@field Instance RenderLevelManager # (static) (read only)
---@field profileName string # (static)
---@field PostFXQuality integer # (static)
---@field CurrentCamera Velto.Camera # (static)
---@field msaaScale number # (static)
---@field HiddenLayerMask integer # (read only)
---@field CurrentScene string # (read only)
---@field PerformanceInfo RenderLevelInfoObject # (read only)
---@field ShaderLOD integer # (static) (read only)
---@field ParticleQuality integer # (static)
---@field DynamicLightsEnabled boolean # (static)
---@field LimitFEAnimation boolean # (static)
---@field IsLowMemoryDevice boolean # (static) (read only) True with 800 MB of memory or less.
---@field Initialize fun(self: RenderLevelManager)
---@field DataLoaded fun(self: RenderLevelManager, profile?: RenderLevelInfoObject.EnvironmentInfo)
---@field DataLoaded fun(self: RenderLevelManager, anything?: Velto.Object) # Nil, or any object that is not a profile, stands for the default profile.
---@field SceneLoaded fun(self: RenderLevelManager, scene?: string)
---@field OnLoadScene fun(self: RenderLevelManager)
---@field CurrentSceneWillUnload fun(self: RenderLevelManager)
---@field ForceApplyEnviromentSettings fun(self: RenderLevelManager, profile?: RenderLevelInfoObject.EnvironmentInfo)
---@field ForceApplyEnviromentSettings fun(self: RenderLevelManager, asset?: RenderLevelInfoObject)
---@field ResetToDefaultEnviromentSettings fun(self: RenderLevelManager)
---@field Update fun(self: RenderLevelManager, camera: Velto.Camera)
---@field OnPreCull fun(self: RenderLevelManager)
---@field GetPlatform fun(self: RenderLevelManager): integer
---@field GetCurrentCamera fun(): Velto.Camera
RenderLevelManager = {}

---Composes the post effects after its camera has drawn.
---@class RenderLevelManagerPostRenderTrigger : Velto.ScriptBehaviour
RenderLevelManagerPostRenderTrigger = {}

---A flash over its camera's picture.
---@class BloomImageEffect : Velto.ScriptBehaviour
---@field mat Velto.Material
---@field PlayForceOn fun(self: BloomImageEffect)
---@field Play fun(self: BloomImageEffect, isIn: boolean)
BloomImageEffect = {}

---Blurs its camera's picture once per request, or a texture every frame, for UI.
---@class SimpleBlur : Velto.ScriptBehaviour
---@field BlurTarget SimpleBlurTarget
---@field BlurSize number
---@field SourceTexture Velto.Texture
---@field SourceRawImage Velto.UI.RawImage
---@field Blur fun(self: SimpleBlur, target: SimpleBlurTarget, size: number, duration?: number)
---@field ProcessGainCameraTexture fun(self: SimpleBlur)
---@field RefreshStates fun(self: SimpleBlur)
---@field GetBlurs fun(self: SimpleBlur, callback?: (fun(a: Velto.RenderTexture)))
SimpleBlur = {}

---@enum SimpleBlurTarget
SimpleBlurTarget = {
  Camera = 0,
  Texture = 1,
}

---Gives the water material the depth texture that its camera draws.
---@class WaterManager : Velto.ScriptBehaviour
---@field mat Velto.Material
---@field ReStart fun(self: WaterManager)
WaterManager = {}

---@enum ChapterObjectExpressionStyle
ChapterObjectExpressionStyle = {
  None = 0,
  Effect = 1,
}

---@class ChapterObjectStateExpression : Velto.Shared
---@field style ChapterObjectExpressionStyle
---@field effectTemplate Velto.SceneObject
---@overload fun(): ChapterObjectStateExpression
ChapterObjectStateExpression = {}

---@class ChapterLevelObject : Velto.Shared
---@field levelName string
---@field levelId integer
---@field bannerHeight number
---@field objectTemplate Velto.SceneObject
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@field stateInactive ChapterObjectStateExpression
---@field stateActivating ChapterObjectStateExpression
---@field stateActivated ChapterObjectStateExpression
---@field paths Velto.Vector3[]
---@field instance Velto.SceneObject
---@field line Velto.SceneObject
---@field getPaths fun(self: ChapterLevelObject): Velto.Vector3[]
---@overload fun(): ChapterLevelObject
ChapterLevelObject = {}

---@class ChapterMoveLine : Velto.Shared
---@overload fun(): ChapterMoveLine
ChapterMoveLine = {}

---@class ChapterMapConfigObject : Velto.DataAsset
---@field fileName string
---@field rangeX integer
---@field rangeZ integer
---@field cameraViewMin integer
---@field cameraViewDefault integer
---@field cameraViewMax integer
---@field cameraRotateNormal integer
---@field cameraRotateSpecial integer
---@field objectScaleSpecial number
---@field levelObjects ChapterLevelObject[]
---@overload fun(): ChapterMapConfigObject
ChapterMapConfigObject = {}

---@class LuaChapterMapConfig : Velto.Shared
---@field fileName string # (read only)
---@field rangeX integer # (read only)
---@field rangeZ integer # (read only)
---@field cameraViewMin integer # (read only)
---@field cameraViewDefault integer # (read only)
---@field cameraViewMax integer # (read only)
---@field cameraRotateNormal integer # (read only)
---@field cameraRotateSpecial integer # (read only)
---@field objectScaleSpecial number # (read only)
---@field getLevelList fun(self: LuaChapterMapConfig): ChapterLevelObject[]
---@overload fun(asset?: Velto.Object): LuaChapterMapConfig
LuaChapterMapConfig = {}

---@enum ExploreMapPointType
ExploreMapPointType = {
  Normal = 0,
  Start = 1,
  End = 2,
  Back = 3,
  Next = 4,
}

---@class ExploreMapLine : Velto.Shared
---@field startRow integer
---@field startColumn integer
---@field startIndent integer
---@field endRow integer
---@field endColumn integer
---@field endIndent integer
---@overload fun(): ExploreMapLine
ExploreMapLine = {}

---@class ExploreMapPoint : Velto.Shared
---@field id integer
---@field desc string
---@field type ExploreMapPointType
---@field template Velto.SceneObject
---@field row integer
---@field column integer
---@field rotate integer
---@field lines ExploreMapLine[]
---@field getLines fun(self: ExploreMapPoint): ExploreMapLine[]
---@overload fun(): ExploreMapPoint
ExploreMapPoint = {}

---@class ExploreMapConfigObject : Velto.DataAsset
---@field points ExploreMapPoint[]
---@overload fun(): ExploreMapConfigObject
ExploreMapConfigObject = {}

---@class LuaExploreMapConfig : Velto.Shared
---@field getPoints fun(self: LuaExploreMapConfig): ExploreMapPoint[]
---@overload fun(asset?: Velto.Object): LuaExploreMapConfig
LuaExploreMapConfig = {}

---@enum MazeMapElementType
MazeMapElementType = {
  Area = 0,
  Point = 1,
}

---@class MazeMapElement : Velto.Shared
---@field name string
---@field type MazeMapElementType
---@field id integer
---@field template Velto.SceneObject
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@field instance Velto.SceneObject
---@field createTime number
---@overload fun(): MazeMapElement
MazeMapElement = {}

---@class MazeMapConfigObject : Velto.DataAsset
---@field width number
---@field height number
---@field mapViewMin number
---@field mapViewMax number
---@field weatherTemplate Velto.SceneObject
---@field weatherInstance Velto.SceneObject
---@field elements MazeMapElement[]
---@overload fun(): MazeMapConfigObject
MazeMapConfigObject = {}

---@class LuaMazeMapConfig : Velto.Shared
---@field width number # (read only)
---@field height number # (read only)
---@field weatherTemplate Velto.SceneObject # (read only)
---@field mapViewMin number # (read only)
---@field mapViewMax number # (read only)
---@field getElements fun(self: LuaMazeMapConfig): MazeMapElement[]
---@overload fun(asset?: Velto.Object): LuaMazeMapConfig
LuaMazeMapConfig = {}

---@enum ThreadMapElementType
ThreadMapElementType = {
  Area = 0,
  Point = 1,
}

---@class ThreadMapElement : Velto.Shared
---@field name string
---@field type ThreadMapElementType
---@field id integer
---@field template Velto.SceneObject
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@field instance Velto.SceneObject
---@field createTime number
---@overload fun(): ThreadMapElement
ThreadMapElement = {}

---@class ThreadMapConfigObject : Velto.DataAsset
---@field width number
---@field height number
---@field mapViewMin number
---@field mapViewMax number
---@field weatherTemplate Velto.SceneObject
---@field weatherInstance Velto.SceneObject
---@field sunTemplate Velto.SceneObject
---@field sunInstance Velto.SceneObject
---@field surfaceMaterial Velto.Material
---@field surfaceShader Velto.Shader
---@field surfaceEffect Velto.SceneObject
---@field elements ThreadMapElement[]
---@overload fun(): ThreadMapConfigObject
ThreadMapConfigObject = {}

---@class LuaThreadMapConfig : Velto.Shared
---@field width number # (read only)
---@field height number # (read only)
---@field weatherTemplate Velto.SceneObject # (read only)
---@field sunTemplate Velto.SceneObject # (read only)
---@field surfaceMaterial Velto.Material # (read only)
---@field surfaceShader Velto.Shader # (read only)
---@field surfaceEffect Velto.SceneObject # (read only)
---@field mapViewMin number # (read only)
---@field mapViewMax number # (read only)
---@field getElements fun(self: LuaThreadMapConfig): ThreadMapElement[]
---@overload fun(asset?: Velto.Object): LuaThreadMapConfig
LuaThreadMapConfig = {}

---@class ThreadMapComponent : Velto.ScriptBehaviour
---@field Offset Velto.Vector2
---@field MapEffect Velto.SceneObject
---@field AreaEffects Velto.SceneObject[]
ThreadMapComponent = {}

---@class ThreadMap : ThreadMapComponent
ThreadMap = {}

---@class WeatherConfigObject : Velto.DataAsset
---@field materialObj Velto.Material
---@field paramList string[]
---@field aniCurve Velto.AnimationCurve
---@field isMutiply boolean
---@overload fun(): WeatherConfigObject
WeatherConfigObject = {}

---@class WeatherConfig : WeatherConfigObject
---@overload fun(): WeatherConfig
WeatherConfig = {}

---@class LuaWeatherConfigObject : Velto.Shared
---@field getStringParam fun(self: LuaWeatherConfigObject): string[]
---@field getAnimationCurves fun(self: LuaWeatherConfigObject): Velto.AnimationCurve
---@field isMulti fun(self: LuaWeatherConfigObject): boolean
---@field getMaterial fun(self: LuaWeatherConfigObject): Velto.Material
---@overload fun(asset?: Velto.Object): LuaWeatherConfigObject
LuaWeatherConfigObject = {}

---@class SceneLevelConfigObject : Velto.DataAsset
---@field configId integer
---@field scenePath string?
---@field sceneFileName string?
---@field renderSettingConfig RenderSettingsConfigObject
---@field playerPointX number
---@field enemyPointX number
---@field objectList InteractiveConfig[]
---@field monsterGenerateList StageMonsterInfo[]
---@field battleInteractiveData BattleInteractiveData[]
---@field battleLockList BattleLockInfo[]
---@field pvpActiveInfo PvpActiveInfo
---@field getObjectList fun(self: SceneLevelConfigObject): InteractiveConfig[]
---@overload fun(): SceneLevelConfigObject
SceneLevelConfigObject = {}

---@class LuaSceneLevelConfig : Velto.Shared
---@field configId integer # (read only)
---@field scenePath string? # (read only)
---@field sceneFileName string? # (read only)
---@field playerPointX number # (read only)
---@field enemyPointX number # (read only)
---@field renderSettingConfig RenderSettingsConfigObject # (read only)
---@field getObjectList fun(self: LuaSceneLevelConfig): InteractiveConfig[]
---@field getStageMonsterInfo fun(self: LuaSceneLevelConfig): StageMonsterInfo[]
---@field getBattleInteractiveData fun(self: LuaSceneLevelConfig): BattleInteractiveData[]
---@field getBattleBlockInfo fun(self: LuaSceneLevelConfig): BattleLockInfo[]
---@field getPvpActiveInfo fun(self: LuaSceneLevelConfig): PvpActiveInfo
---@overload fun(asset?: Velto.Object): LuaSceneLevelConfig
LuaSceneLevelConfig = {}

---@enum InteractiveState
InteractiveState = {
  Warning = -1,
  Standby = 0,
  Running = 1,
  Pause = 2,
  Dead = 3,
  Destory = 4,
}

---@enum InteractiveTriggerType
InteractiveTriggerType = {
  None = 0,
  Auto = 1,
  Crash = 2,
  Touch = 3,
  AttackFly = 4,
  Dead = 5,
  Crushing = 6,
  FellGround = 7,
  HitWall = 8,
  Collision = 9,
  BoxCollision = 10,
}

---@enum InteractiveAttackType
InteractiveAttackType = {
  None = 0,
  Range = 1,
  Bullet = 2,
  SpawnMonster = 3,
  SpawnInteractive = 4,
  SpawnExtraMonster = 5,
  Collision = 6,
  PickItem = 7,
  FrostStrom = 8,
  CollisionOnce = 9,
}

---@enum InteractiveMoveType
InteractiveMoveType = {
  None = 0,
  Fixed = 1,
  Targeted = 2,
  TargetedOnce = 3,
}

---@enum InteractiveMoveTrigger
InteractiveMoveTrigger = {
  All = 1,
  Range = 2,
}

---@enum InteractiveAppearType
InteractiveAppearType = {
  Time = 1,
  ByOther = 2,
}

---@enum InteractiveTimeStep
InteractiveTimeStep = {
  GameStart = 0,
  FightStart = 1,
}

---@class InteractiveExpression : Velto.Shared
---@field animationName string
---@field animationDelay number
---@field audioName string
---@field audioDelay number
---@field effectTemplate Velto.SceneObject
---@field effectDelay number
---@field effectTime number
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@field global boolean
---@field destroyEffect boolean
---@field effectObject Velto.SceneObject
---@field note string
---@overload fun(): InteractiveExpression
InteractiveExpression = {}

---@class InteractiveTemplate : Velto.DataAsset
---@field name string
---@field desc string
---@field objectTemplate Velto.SceneObject
---@field objectReference Velto.SceneObject
---@field camp InteractiveBattleCampType
---@field receiveDamage boolean
---@field damageStyle InteractiveExpression
---@field damageEffect XEffectConfigObject
---@field damageTrigger boolean
---@field timeOutDamage boolean
---@field damageTriggerTime number
---@field damageTriggerComplete InteractiveState
---@field damageTriggerStyle InteractiveExpression
---@field isObstacle boolean
---@field obstacleTarget InteractiveBattleTargetType
---@field obstacleRadius number
---@field standAnimation string
---@field runAnimation string
---@field moveType InteractiveMoveType
---@field isApplyDirection boolean
---@field moveTarget InteractiveBattleTargetType
---@field moveSpeed number
---@field moveEase XEase
---@field moveStartDelay number
---@field moveLoop boolean
---@field moveRestart boolean
---@field moveLookTarget boolean
---@field moveInRunning boolean
---@field moveRange number
---@field moveTriggerRange number
---@field moveComplete InteractiveState
---@field movePaths Velto.Vector3[]
---@field isBlockByLevellock boolean
---@field warningStyle InteractiveExpression
---@field appearType InteractiveAppearType
---@field appearStep InteractiveTimeStep
---@field appearOffset Velto.Vector3
---@field appearScale Velto.Vector3
---@field appearStyle InteractiveExpression
---@field standbyStyle InteractiveExpression
---@field triggerType InteractiveTriggerType
---@field triggerTargetType InteractiveBattleTargetType
---@field triggerStyle InteractiveExpression
---@field triggerWarning boolean
---@field triggerWarningTime number
---@field triggerWarningStyle InteractiveExpression
---@field triggerRange number
---@field triggerLoopDelays string
---@field triggerLoopCount integer
---@field triggerTime number
---@field triggerRandom integer
---@field triggerComplete InteractiveState
---@field triggerCompleteDelay number
---@field triggerLimitCount integer
---@field triggerLimitComplete InteractiveState
---@field attackType InteractiveAttackType
---@field attackTargetType InteractiveBattleTargetType
---@field attackStyle InteractiveExpression
---@field attackRangeRadiusX number
---@field attackRangeRadiusZ number
---@field attackRangeRadiusY number
---@field attackRangeOffset number
---@field attackValidDistance number
---@field attackDelay number
---@field attackDamageDelay number
---@field attackCount integer
---@field attackAnimation string
---@field attackEffect Velto.SceneObject
---@field attackInterval number
---@field attackIntervals number[]
---@field attackSkill integer
---@field attackReact HitReactInfo.HitReactAniType
---@field finalattackReact HitReactInfo.HitReactAniType
---@field airReact HitReactInfo.AirHitReactAniType
---@field attackReactEffect integer
---@field attackReactEffectConfig XEffectConfigObject
---@field attackBulletCount number
---@field attackBulletSpeed number
---@field attackBulletStyle InteractiveExpression
---@field normalAttackCamShake HitReactInfo.HitReactCamShakeType
---@field lastAttackCamShake HitReactInfo.HitReactCamShakeType
---@field hitCamShake HitReactInfo.HitReactCamShakeType
---@field hitEffect XEffectConfigObject
---@field hitAudio Velto.SceneObject
---@field disappearStyle InteractiveExpression
---@field deadStyle InteractiveExpression
---@field PredeadStyle InteractiveExpression
---@field moveOut boolean
---@field moveOutTime number
---@field moveOutPosition Velto.Vector3
---@field moveOutUseLookAt boolean
---@field moveOutStyle InteractiveExpression
---@field attackRange AttackRangeType
---@field isIgnCampSetting boolean
---@field attackDir AttackRangeType
---@field isShowWarn boolean
---@field warnOffset number
---@field generateScale Velto.Vector3
---@field battleItemId integer
---@field delayPick number
---@field autoPick number
---@field hpVisable boolean
---@field hpOffset number
---@field hpOffsetx number
---@field isSave boolean
---@field breakArmor boolean
---@field monAtkEnable boolean
---@field isDestroyAfterOk boolean
---@field deadDelay number
---@field isProtectTarget boolean
---@field isShowHead boolean
---@field dropGold boolean
---@field hitStop boolean
---@field hitStopDurtion number
---@field hitStopEffect Velto.SceneObject
---@field hitStopOffset Velto.Vector3
---@field canBeBlock boolean
---@field useSkillNotHit boolean
---@field deadSkill integer
---@field SkillAttackType integer
---@field isApplyPlayAniamtion boolean
---@field isRepeatPlayHitAnimation boolean
---@field returnStandOffset Velto.Vector3
---@field returnStandLimit integer
---@field isApplyPlayerAttr boolean
---@field isAttrInhereFromCaster boolean
---@field moveTrigger InteractiveMoveTrigger
---@field moveTriggerTarget InteractiveBattleTargetType
---@field triggerMoveRangeX number
---@field triggerMoveRangeY number
---@field triggerMoveRangeZ number
---@field ignClamp boolean
---@field attackEnemyAudio string
---@field getMovePaths fun(self: InteractiveTemplate): Velto.Vector3[]
---@field getAttackIntervals fun(self: InteractiveTemplate): number[]
---@overload fun(): InteractiveTemplate
InteractiveTemplate = {}

---@class InteractiveTemplateConfig : InteractiveTemplate
---@overload fun(): InteractiveTemplateConfig
InteractiveTemplateConfig = {}

---@class MaterialReplaceInfo : Velto.Shared
---@field srcObj Velto.SceneObject
---@field mat Velto.Material
---@field srcObj_name string
---@overload fun(): MaterialReplaceInfo
MaterialReplaceInfo = {}

---@class InteractiveObjectExpression : Velto.Shared
---@field animationName string
---@field animationDelay number
---@field effectTemplate Velto.SceneObject
---@field effectDelay number
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@overload fun(): InteractiveObjectExpression
InteractiveObjectExpression = {}

---@class InteractiveConfig : Velto.Shared
---@field id integer
---@field collisionLv integer
---@field template InteractiveTemplate
---@field templateName string
---@field enabled boolean
---@field position Velto.Vector3
---@field rotation Velto.Vector3
---@field scale Velto.Vector3
---@field attrId integer
---@field attrLv integer
---@field damageTriggerHp number
---@field moveEnabled boolean
---@field warningDelay number
---@field warningTime number
---@field warningTips string
---@field warningEx string
---@field appearTime number
---@field appearLockHero boolean
---@field appearRandomRange number
---@field appearEx string
---@field otherID integer
---@field triggerLoopDelays string
---@field triggerLoopCount integer
---@field triggerTime number
---@field triggerRandom integer
---@field triggerCD number
---@field triggerEx string
---@field rangeBuffID integer
---@field rangeBuffDistance number
---@field rangeBuffOffset Velto.Vector3
---@field pickupAble boolean
---@field pickupBuffID integer
---@field pickupBuffTime integer
---@field triggerRange number
---@field spawnMonster string
---@field spawnExtraMonster string
---@field spawnInteractive integer
---@field attackSkill integer
---@field attackBulletCount number
---@field attackBulletSpeed number
---@field existenceTime number
---@field disappearStyle InteractiveObjectExpression
---@field editObject Velto.SceneObject
---@field isOutWall boolean
---@field replaceMatInfo MaterialReplaceInfo[]
---@field GetReplaceMatInfo fun(self: InteractiveConfig): MaterialReplaceInfo[]
---@field Clone fun(self: InteractiveConfig): InteractiveConfig # Shallow: the clone shares the template, the expression and replaceMatInfo.
---@overload fun(): InteractiveConfig
InteractiveConfig = {}

---@class MonsterTriggerItem : Velto.Shared
---@field monster_string string
---@field isPause boolean
---@field monsteridList integer[]
---@field delayTimeList number[]
---@field nLoop integer
---@field aboX number
---@field getMonsterIDs fun(self: MonsterTriggerItem): integer[]
---@field getMonsterDelays fun(self: MonsterTriggerItem): number[]
---@field ParseString fun(self: MonsterTriggerItem)
---@field ParseTemplate fun(self: MonsterTriggerItem)
---@overload fun(): MonsterTriggerItem
---@overload fun(other: MonsterTriggerItem): MonsterTriggerItem
MonsterTriggerItem = {}

---@class MonsterTriggerObject : Velto.Shared
---@field id integer
---@field xPos number
---@field nType integer
---@field monster_cache_string string
---@field monsterList MonsterTriggerItem[]
---@field monsterCacheIDList integer[]
---@field getMonsterList fun(self: MonsterTriggerObject): MonsterTriggerItem[]
---@field getCacheMonsterIDs fun(self: MonsterTriggerObject): integer[]
---@field InitObject fun(self: MonsterTriggerObject)
---@overload fun(): MonsterTriggerObject
MonsterTriggerObject = {}

---@class StageMonsterInfo : Velto.Shared
---@field stageId integer
---@field aiMode integer
---@field triggerList MonsterTriggerObject[]
---@field getMonsterTriggerObject fun(self: StageMonsterInfo): MonsterTriggerObject[]
---@overload fun(): StageMonsterInfo
StageMonsterInfo = {}

---@class BattleInteractiveData : Velto.Shared
---@field id integer
---@field x number
---@field offset_x number
---@field offset_y number
---@overload fun(): BattleInteractiveData
BattleInteractiveData = {}

---@class BattleLockObject : Velto.Shared
---@field xPos number
---@field heroBlockxPos number
---@field xMovePos number
---@field xCamBlock number
---@field lxheroBlockxPos number
---@field lxCamBlock number
---@overload fun(): BattleLockObject
BattleLockObject = {}

---@class BattleLockInfo : Velto.Shared
---@field stageId integer
---@field blockList BattleLockObject[]
---@field getBattleLockObject fun(self: BattleLockInfo): BattleLockObject[]
---@overload fun(): BattleLockInfo
BattleLockInfo = {}

---@class PvpActiveInfo : Velto.Shared
---@field openActive boolean
---@field activeType integer
---@field bornTime number
---@field spanTime number
---@field lastTime number
---@field attackTime number
---@field attrId integer
---@field attrLv integer
---@field attackSkill integer
---@overload fun(): PvpActiveInfo
PvpActiveInfo = {}

---@class BattleResultPhotoConfig : Velto.Shared
---@field key string
---@field position Velto.Vector3
---@field scale Velto.Vector3
---@field bgColor Velto.Color
---@overload fun(): BattleResultPhotoConfig
BattleResultPhotoConfig = {}

---@class BattleResultPhotoComponent : Velto.ScriptBehaviour
---@field configs BattleResultPhotoConfig[]
---@field GetConfigs fun(self: BattleResultPhotoComponent): BattleResultPhotoConfig[]
BattleResultPhotoComponent = {}

---@class BattleResultPhoto : BattleResultPhotoComponent
BattleResultPhoto = {}

---@class CrushEffectGroup : Velto.ScriptBehaviour
---@field animator Velto.Animator
---@field particles Velto.ParticleSystem[]
CrushEffectGroup = {}

---@class MonsterDissolve : Velto.ScriptBehaviour
---@field dissolveCurve Velto.AnimationCurve?
---@field dissolveMaterial Velto.Material
---@field BeginDissolve fun(self: MonsterDissolve, callback?: (fun(a: Velto.SceneObject)), duration?: number, reverse?: boolean)
---@field FinishDissolve fun(self: MonsterDissolve)
---@field ResetMaterials fun(self: MonsterDissolve)
MonsterDissolve = {}

---@class PathUntil : Velto.ScriptBehaviour
---@field StartPath fun(self: PathUntil, source: Velto.Vector3, target: Velto.Vector3, duration: number, callback?: (fun(): boolean))
PathUntil = {}

---@class XEffectComponent : Velto.ScriptBehaviour
---@field eventCallBack fun(a: XEffectComponent, b: XEffectComponent.EffectEventType)
---@field gid integer
---@field playTime number
---@field triggerNextTime number
---@field isOneShot boolean
---@field keepLooping boolean
---@field forceUnfollow boolean
---@field onlyFollowPosition boolean
---@field ignoreFollowHeight boolean
---@field followStayHeight number
---@field audioClips XEffectComponent.EffectAudioClip[]
---@field owner Velto.SceneObject
---@field resPath string
---@field interruptType XEffectComponent.InterruptType
---@field activedAnimatorState integer
---@field freezeByAnimation boolean
---@field Initialize fun(self: XEffectComponent, owner?: Velto.SceneObject, position: Velto.Vector3, rotation: Velto.Quaternion, template: Velto.SceneObject, time: number)
---@field Initialize fun(self: XEffectComponent, parent?: Velto.SceneObject, template: Velto.SceneObject, time: number)
---@field Stop fun(self: XEffectComponent)
---@field Interrupt fun(self: XEffectComponent, animatorState: integer)
---@field Pause fun(self: XEffectComponent, paused: boolean)
---@field SetPlaybackSpeed fun(self: XEffectComponent, speed: number)
---@field ApplyScale fun(self: XEffectComponent, scale: number)
---@field ApplyPosOffset fun(self: XEffectComponent, offset: Velto.Vector3)
---@field ApplyAdjustor fun(self: XEffectComponent, adjustor: XEffectComponent.EffectAdjustor)
---@field Mirror fun(self: XEffectComponent, mirrored: boolean)
---@field PlayAudio fun(self: XEffectComponent, name: string) # Does nothing: an effect's sounds play by themselves.
---@field Destroy fun(self: XEffectComponent)
XEffectComponent = {}

---@class XEffect : XEffectComponent
XEffect = {}

---@class XEffectManager : Velto.Shared
---@field Instance XEffectManager # (static) (read only)
---@field objectContainer Velto.Transform
---@field GenerateAsync fun(owner?: Velto.SceneObject, position: Velto.Vector3, rotation: Velto.Quaternion, path: string, time: number, callback?: (fun(a: XEffectComponent)))
---@field GenerateAsync fun(parent?: Velto.SceneObject, path: string, time: number, callback?: (fun(a: XEffectComponent)))
---@field GenerateAsync fun(template: Velto.SceneObject, time: number, callback?: (fun(a: XEffectComponent)))
---@field GetEffect fun(id: integer): XEffectComponent
---@field Destroy fun(id: integer)
---@field PreloadEffectPrefabs fun(self: XEffectManager, paths: string[], callback?: (fun(a: boolean)))
---@field PreloadBulletPrefabs fun(self: XEffectManager, paths: string[], callback?: (fun(a: boolean)))
---@field SetMaxEffectCount fun(self: XEffectManager, path: string, max: integer)
---@field InitialCacheStrategy fun(self: XEffectManager)
---@field ClearCache fun(self: XEffectManager)
---@field ClearQueueInCache fun(self: XEffectManager)
---@field GenerateBulletAsync fun(path: string, start: Velto.Vector3, destination: Velto.Vector3, property: BulletProperty, onHit?: (fun(a: BulletComponent, b: Velto.Transform): boolean), targets?: Velto.Transform[], onLoaded?: (fun(a: BulletComponent)))
---@field GetBullet fun(id: integer): BulletComponent
---@field DestroyBullet fun(id: integer)
---@field DestroyAllBullet fun()
---@field FixedUpdate fun(step: number)
---@field BulletFixedUpdate fun(self: XEffectManager, step: number)
---@overload fun(): XEffectManager
XEffectManager = {}

---@class XEffectConfigObject : Velto.DataAsset
---@field effectFiles string[]
---@field linkBone HeroComponentBase.BoneNogType
---@field follow XEffectComponent.EffectFollowType
---@field interrupt XEffectComponent.InterruptType
---@field freezeByAnimation boolean
---@field isIgnoreMorror boolean
---@field isBoss boolean
---@field scaleParam Velto.Vector3
---@field offsetParam Velto.Vector3
---@field maxSameEffectCount integer
---@field isDecideByStar boolean
---@field isDecideByEquipStar boolean
---@field isDecideByFetter boolean
---@field getRes fun(self: XEffectConfigObject, index: integer): string
XEffectConfigObject = {}

---@class XEffectConfig : XEffectConfigObject
XEffectConfig = {}

---@class FaceToCamera : Velto.ScriptBehaviour
---@field camera Velto.Camera
FaceToCamera = {}

---@class CharacterMaterialModifierObject : Velto.DataAsset
---@field test integer
---@field Elements CharacterMaterialModifierObject.MaterialElement[]
---@field ApplyMaterialProperty fun(self: CharacterMaterialModifierObject, renderer?: Velto.Renderer)
CharacterMaterialModifierObject = {}

---@class MaterialModifierObject : Velto.DataAsset
---@field ConstSingleList MaterialModifierObject.MatSingle[]
---@field ConstColorList MaterialModifierObject.MatColor[]
---@field ConstVecList MaterialModifierObject.MatVec[]
---@field CurveSingleList MaterialModifierObject.MatSingle[]
---@field CurveColorList MaterialModifierObject.MatColor[]
---@field CurveVecList MaterialModifierObject.MatVec[]
---@field Curve Velto.AnimationCurve
---@field ExitTime number
MaterialModifierObject = {}

---@class MaterialModifier : MaterialModifierObject
MaterialModifier = {}

---@class MaterialsAnimationModifier : Velto.ScriptBehaviour
---@field InitModifierData fun(self: MaterialsAnimationModifier, materials?: Velto.Material[], modifier?: MaterialModifierObject)
---@field Cancle fun(self: MaterialsAnimationModifier)
MaterialsAnimationModifier = {}

---Walks a curve in real time and drives one vector property of a material.
---@class ShaderAnimation : Velto.ScriptBehaviour
---@field mat Velto.Material
---@field AniCuv Velto.AnimationCurve
---@field name string
---@field fromV Velto.Vector3
---@field toV Velto.Vector3
---@field AniTime number
---@field StartAni boolean
---@field Loop boolean
---@field time number
---@field time_grow number
---@field TweenPlayIntervarl fun(self: ShaderAnimation, value: number) # Sets the property to the point `value` of the way from `fromV` to `toV`, with w 0.
ShaderAnimation = {}

---Scrolls one texture of its renderer's own material at a steady speed in game time.
---@class UVAnimation : Velto.ScriptBehaviour
---@field uSpeed number
---@field vSpeed number
---@field property string
---@field startTime number
---@field rend Velto.Renderer
---@field mat Velto.Material
---@field ReSet fun(self: UVAnimation) # Takes the renderer and its material again and restarts the clock.
UVAnimation = {}

---Scrolls the picture of a UI image in physics steps, and can scale its alpha.
---@class UVAniRawComponent : Velto.ScriptBehaviour
---@field u_speed number
---@field v_speed number
---@field raw_image Velto.UI.Graphic
---@field tempMat Velto.Material
---@field alpha_curve Velto.AnimationCurve
---@field bAlphaScale boolean
---@field elpase number
---@field IsStop boolean
---@field _uvOffsets Velto.Vector2
UVAniRawComponent = {}

---@class UVAniRaw : UVAniRawComponent
UVAniRaw = {}

---Colours the whole graphic beside it from its lowest point to its highest.
---@class GradientComponent : Velto.UI.MeshEffect
---@field SetColor fun(self: GradientComponent, top: Velto.Color, bottom: Velto.Color)
---@field ModifyMesh fun(self: GradientComponent) # Has the graphic's mesh rebuilt, with the gradient.
GradientComponent = {}

---@class Gradient : GradientComponent
Gradient = {}

---@enum XEase
XEase = {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  INTERNAL_Zero = 32,
  INTERNAL_Custom = 33,
}

---@enum XLoopType
XLoopType = {
  Restart = 0,
  Yoyo = 1,
  Incremental = 2,
}

---@enum XUpdateType
XUpdateType = {
  Normal = 0,
  Late = 1,
  Fixed = 2,
}

---@enum XRotateMode
XRotateMode = {
  Fast = 0,
  FastBeyond360 = 1,
  WorldAxisAdd = 2,
  LocalAxisAdd = 3,
}

---@enum XAxisConstraint
XAxisConstraint = {
  None = 0,
  X = 2,
  Y = 4,
  Z = 8,
  W = 16,
}

---@enum XScrambleMode
XScrambleMode = {
  None = 0,
  All = 1,
  Uppercase = 2,
  Lowercase = 3,
  Numerals = 4,
  Custom = 5,
}

---@enum XPathType
XPathType = {
  Linear = 0,
  CatmullRom = 1,
}

---@enum XPathMode
XPathMode = {
  Ignore = 0,
  Full3D = 1,
  TopDown2D = 2,
  Sidescroller2D = 3,
}

---@class XTween : Velto.Shared
---@field tween Velto.Tween
---@field SetAS fun(self: XTween, _tween: XTween): XTween
---@field SetAutoKill fun(self: XTween, autoKillOnCompletion: boolean): XTween
---@field SetEase fun(self: XTween, easeType: XEase): XTween
---@field SetId fun(self: XTween, id?: any): XTween
---@field SetLoops fun(self: XTween, loops: integer, loopType?: XLoopType): XTween # -1 loops for ever.
---@field SetRecyclable fun(self: XTween, recyclable: boolean): XTween # Allows reuse of the dead tween, which never happens: a handle is always safe to keep.
---@field SetRelative fun(self: XTween, isRelative: boolean): XTween
---@field SetUpdate fun(self: XTween, updateType: XUpdateType, isIndependentUpdate?: boolean): XTween
---@field SetDelay fun(self: XTween, _delay: number): XTween
---@field SetSpeedBased fun(self: XTween, isSpeedBased: boolean): XTween
---@field From fun(self: XTween, isRelative?: boolean): XTween
---@field ChangeEndValue fun(self: XTween, newEndValue?: any, newDuration?: number, snapStartValue?: boolean): XTween
---@field OnComplete fun(self: XTween, _callback?: (fun())): XTween
---@field OnKill fun(self: XTween, _callback?: (fun())): XTween
---@field OnPlay fun(self: XTween, _callback?: (fun())): XTween
---@field OnPause fun(self: XTween, _callback?: (fun())): XTween
---@field OnRewind fun(self: XTween, _callback?: (fun())): XTween
---@field OnStart fun(self: XTween, _callback?: (fun())): XTween
---@field OnStepComplete fun(self: XTween, _callback?: (fun())): XTween
---@field OnUpdate fun(self: XTween, _callback?: (fun())): XTween
---@field OnWaypointChange fun(self: XTween, _callback?: (fun(a: integer))): XTween # Waypoint 0 is where the path begins.
---@field Complete fun(self: XTween)
---@field Flip fun(self: XTween)
---@field Goto fun(self: XTween, to: number, andPlay?: boolean)
---@field Kill fun(self: XTween, complete?: boolean) # Completes the tween first, unless told not to.
---@field Pause fun(self: XTween)
---@field Play fun(self: XTween)
---@field PlayBackwards fun(self: XTween)
---@field PlayForward fun(self: XTween)
---@field Restart fun(self: XTween, includeDelay?: boolean)
---@field Rewind fun(self: XTween, includeDelay?: boolean)
---@field SmoothRewind fun(self: XTween)
---@field TogglePause fun(self: XTween)
---@field ForceInit fun(self: XTween)
---@field GotoWaypoint fun(self: XTween, waypointIndex: integer, andPlay?: boolean)
---@field fullPosition fun(self: XTween): number
---@field CompletedLoops fun(self: XTween): integer
---@field Delay fun(self: XTween): number
---@field Duration fun(self: XTween, includeLoops?: boolean): number
---@field Elapsed fun(self: XTween, includeLoops?: boolean): number
---@field ElapsedDirectionalPercentage fun(self: XTween): number
---@field ElapsedPercentage fun(self: XTween, includeLoops?: boolean): number
---@field IsActive fun(self: XTween): boolean
---@field IsBackwards fun(self: XTween): boolean
---@field IsComplete fun(self: XTween): boolean
---@field IsInitialized fun(self: XTween): boolean
---@field IsPlaying fun(self: XTween): boolean
---@field Loops fun(self: XTween): integer
---@overload fun(): XTween
---@overload fun(tween?: Velto.Tween): XTween
XTween = {}

---@class XSequence : XTween
---@field Append fun(self: XSequence, t: XTween): XSequence
---@field Join fun(self: XSequence, t: XTween): XSequence
---@field Prepend fun(self: XSequence, t: XTween): XSequence
---@field Insert fun(self: XSequence, atPosition: number, t: XTween): XSequence
---@field AppendCallback fun(self: XSequence, _callback?: (fun())): XSequence
---@field InsertCallback fun(self: XSequence, atPosition: number, _callback?: (fun())): XSequence
---@field PrependCallback fun(self: XSequence, _callback?: (fun())): XSequence
---@field AppendInterval fun(self: XSequence, interval: number): XSequence
---@field PrependInterval fun(self: XSequence, interval: number): XSequence
---@overload fun(): XSequence
XSequence = {}

---Makes tweens. A target that is nil or of the wrong kind gives nil.
---@class GameTween
---@field Sequence fun(): XSequence
---@field Kill fun(targetOrId?: any, complete?: boolean): integer # Gives how many it killed. Unlike XTween:Kill, it does not complete them by default.
---@field DOComplete fun(comp?: Velto.Component, withCallbacks?: boolean): integer
---@field To fun(callback?: (fun(a: number)), startValue: number, endValue: number, duration: number): XTween
---@field ToArray fun(getter?: function, setter?: function, to: Velto.Vector3[], duration: number[]): XTween
---@field ToAlpha fun(getter?: function, setter?: function, to: number, duration: number): XTween
---@field Punch fun(getter?: function, setter?: function, direction: Velto.Vector3, duration: number, vibrato: integer, elasticity: number): XTween
---@field Shake fun(getter?: function, setter?: function, duration: number, strength: number, vibrato: integer, randomness: number, ignoreZAxis: boolean): XTween
---@field DOMove fun(obj?: any, to: Velto.Vector3, duration: number, snapping?: boolean): XTween
---@field DOMoveX fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOMoveY fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOMoveZ fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOLocalMove fun(obj?: any, to: Velto.Vector3, duration: number, snapping?: boolean): XTween
---@field DOLocalMoveX fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOLocalMoveY fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOLocalMoveZ fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOBlendableMoveBy fun(obj?: any, by: Velto.Vector3, duration: number, snapping?: boolean): XTween
---@field DOBlendableLocalMoveBy fun(obj?: any, by: Velto.Vector3, duration: number, snapping?: boolean): XTween
---@field DOJump fun(obj?: any, endValue: Velto.Vector3, jumpPower: number, numJumps: integer, duration: number, snapping?: boolean): XTween
---@field DOLocalJump fun(obj?: any, endValue: Velto.Vector3, jumpPower: number, numJumps: integer, duration: number, snapping?: boolean): XTween
---@field DOPath fun(obj?: any, waypoints: Velto.Vector3[], duration: number, pathType: XPathType, pathMode: XPathMode, resolution: integer, gizmoColor?: Velto.Color): XTween
---@field DOLocalPath fun(obj?: any, waypoints: Velto.Vector3[], duration: number, pathType: XPathType, pathMode: XPathMode, resolution: integer, gizmoColor?: Velto.Color): XTween
---@field DOPunchPosition fun(obj?: any, punch: Velto.Vector3, duration: number, vibrato: integer, elasticity: number, snapping?: boolean): XTween
---@field DOShakePosition fun(obj?: any, duration: number, strength: Velto.Vector3, vibrato: integer, randomness: number): XTween
---@field DORotate fun(obj?: any, to: Velto.Vector3, duration: number, mode?: XRotateMode): XTween
---@field DOLocalRotate fun(obj?: any, to: Velto.Vector3, duration: number, mode?: XRotateMode): XTween
---@field DOBlendableRotateBy fun(obj?: any, by: Velto.Vector3, duration: number, mode?: XRotateMode): XTween
---@field DOBlendableLocalRotateBy fun(obj?: any, by: Velto.Vector3, duration: number, mode?: XRotateMode): XTween
---@field DOLookAt fun(obj?: any, towards: Velto.Vector3, duration: number, axisConstraint: XAxisConstraint, up: Velto.Vector3): XTween
---@field DOPunchRotation fun(obj?: any, punch: Velto.Vector3, duration: number, vibrato: integer, elasticity: number): XTween
---@field DOShakeRotation fun(obj?: any, duration: number, strength: Velto.Vector3, vibrato: integer, randomness: number): XTween
---@field DOShakeRotation fun(obj?: any, duration: number, strength: number, vibrato: integer, randomness: number): XTween
---@field DOScaleV fun(obj?: any, to: Velto.Vector3, duration: number): XTween
---@field DOScale fun(obj?: any, to: number, duration: number): XTween
---@field DOScaleX fun(obj?: any, to: number, duration: number): XTween
---@field DOScaleY fun(obj?: any, to: number, duration: number): XTween
---@field DOScaleZ fun(obj?: any, to: number, duration: number): XTween
---@field DOBlendableScaleBy fun(obj?: any, by: Velto.Vector3, duration: number): XTween
---@field DOPunchScale fun(obj?: any, punch: Velto.Vector3, duration: number, vibrato: integer, elasticity: number): XTween
---@field DOShakeScale fun(obj?: any, duration: number, strength: Velto.Vector3, vibrato: integer, randomness: number): XTween
---@field DOShakeScale fun(obj?: any, duration: number, strength: number, vibrato: integer, randomness: number): XTween
---@field DOFieldOfView fun(obj?: any, to: number, duration: number): XTween
---@field DOColor fun(obj?: any, to: Velto.Color, duration: number): XTween
---@field DOFade fun(obj?: any, to: number, duration: number): XTween
---@field DOBlendableColor fun(obj?: any, to: Velto.Color, duration: number): XTween
---@field DOText fun(obj?: any, to: string, duration: number, richTextEnabled: boolean, scrambleMode: XScrambleMode, scrambleChars?: string): XTween
---@field DOFillAmount fun(obj?: any, to: number, duration: number): XTween
---@field DOValue fun(obj?: any, endValue: number, duration: number, snapping?: boolean): XTween
---@field DOAnchorPos fun(obj?: any, to: Velto.Vector2, duration: number, snapping?: boolean): XTween
---@field DOAnchorPosX fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOAnchorPosY fun(obj?: any, to: number, duration: number, snapping?: boolean): XTween
---@field DOAnchorPos3D fun(obj?: any, to: Velto.Vector3, duration: number, snapping?: boolean): XTween
---@field DOSizeDelta fun(obj?: any, to: Velto.Vector2, duration: number, snapping?: boolean): XTween
---@field DOJumpAnchorPos fun(obj?: any, endValue: Velto.Vector2, jumpPower: number, numJumps: integer, duration: number, snapping?: boolean): XTween
---@field DOPunchAnchorPos fun(obj?: any, punch: Velto.Vector2, duration: number, vibrato: integer, elasticity: number, snapping?: boolean): XTween
---@field DOShakeAnchorPos fun(obj?: any, duration: number, strength: Velto.Vector3, vibrato: integer, randomness: number, snapping?: boolean): XTween
---@field DOShakeAnchorPos fun(obj?: any, duration: number, strength: number, vibrato: integer, randomness: number, snapping?: boolean): XTween
GameTween = {}

---@class TheSlidekit : Velto.Shared
---@field ImageDOFade fun(image: Velto.UI.Image, to: number, duration: number, delay: number, complete?: (fun())): Velto.Tween
---@field TextDoFade fun(text: Velto.UI.Text, to: number, duration: number, delay: number): Velto.Tween
---@field CanvasDOFade fun(group: Velto.CanvasGroup, to: number, duration: number, delay: number): Velto.Tween
---@field CanvasGroupDOFade fun(group: Velto.CanvasGroup, to: number, duration: number): Velto.Tween
---@field ValueDoFade fun(audio: Velto.AudioSource, targetValue: number, time: number, type: XEase): Velto.Tween
---@field ImageDoFillAmount fun(image: Velto.UI.Image, to: number, duration: number, delay: number, autoKill: boolean): Velto.Tween
---@field RectTransformDOSizeDelta fun(rect: Velto.RectTransform, to: Velto.Vector2, duration: number, snapping: boolean): Velto.Tween
---@field RectTransformDoAnchorPos fun(rect: Velto.RectTransform, to: Velto.Vector2, duration: number, delay: number, snapping: boolean, func?: (fun())): Velto.Tween
---@field TransformDOAnchorPos fun(rect: Velto.RectTransform, to: Velto.Vector2, duration: number, snapping: boolean, delay: number): Velto.Tween
---@field RectTransformDOShakeAnchorPos fun(rect: Velto.RectTransform, duration: number, strength: number, vibrato: integer, randomness: number, snapping: boolean): Velto.Tween
---@field TransformDOScale fun(transform: Velto.Transform, to: Velto.Vector3, duration: number): Velto.Tween
---@field RectTransformDoScale fun(transform: Velto.Transform, to: Velto.Vector3, duration: number, delay: number, onstart?: (fun()), oncomplete?: (fun())): Velto.Tween
---@field KillTween fun(target?: any, includeDelay: boolean): integer # Only for a canvas group. Despite its name, `includeDelay` means: complete them first.
---@field OnComplete fun(t: Velto.ValueTween, func?: (fun()))
---@overload fun(): TheSlidekit
TheSlidekit = {}

---@class TinyTween : Velto.Shared
---@field DoMove fun(trans: Velto.Transform, targetPos: Velto.Vector3, duration: number, snapping: boolean): TweenMiddleman # `snapping` changes nothing.
---@field Update fun(dt: number) # One step. Nothing else moves these tweens.
---@field ClearTweens fun()
---@overload fun(): TinyTween
TinyTween = {}

---@class TweenMiddleman : Velto.Shared
---@field SetDelay fun(self: TweenMiddleman, delay: number): TweenMiddleman
---@field SetEase fun(self: TweenMiddleman, easeType: XEase): TweenMiddleman # Always means Linear. The tween does not move until this is called.
---@field OnComplete fun(self: TweenMiddleman, onComplete?: (fun())): TweenMiddleman # Called one step after the tween's last.
---@field ChangeEndValue fun(self: TweenMiddleman, newEndValue?: any, newDuration: number, isSnapStartTime?: boolean): TweenMiddleman
---@field Pause fun(self: TweenMiddleman)
---@field Play fun(self: TweenMiddleman)
---@field Kill fun(self: TweenMiddleman, isDoComplete: boolean)
---@overload fun(tween?: nTinyTween.TweenBase): TweenMiddleman
TweenMiddleman = {}

---Gives the UI text beside it a style of the sheet "data/text_style".
---@class TextStyleComponent : Velto.ScriptBehaviour
---@field style string
---@field applySize boolean
---@field applyColor boolean
---@field applyGradient boolean
---@field applyShadow boolean
---@field applyOutLine boolean
---@field Apply fun(self: TextStyleComponent)
---@field ChangeStyle fun(self: TextStyleComponent, sort: integer) # Applies the style at this position of the sheet, from 1.
---@field ApplyBySwitch fun(self: TextStyleComponent, isOn: boolean)
TextStyleComponent = {}

---@class TextStyle : TextStyleComponent
TextStyle = {}

---A picture object of a rich text.
---@class ImageExtension : Velto.Shared
---@field sceneObject Velto.SceneObject # (read only)
---@field spriteName string # (write only) A cached picture shows at once, another once it is loaded from "UISprites/UI/".
---@field SetRatioSize fun(self: ImageExtension, width: number, height: number) # One and a half times the size given.
ImageExtension = {}

---A UI text with pictures inside it. Set `richText`, where ≙name≙ or ≙name,offsetY≙ is a picture and ≙≙ a ≙; every rebuild overwrites `text` with its decoded form.
---@class RichTextComponent : Velto.UI.Text
---@field cacheImages table<string, Velto.SpriteRenderer> # (static) Reading gives a copy; writing replaces them all.
---@field images ImageExtension[]
---@field richText string
---@field AddCacheImage fun(key: string, img: Velto.SpriteRenderer) # A second picture of one name is an error.
---@field GetCacheImage fun(key: string): Velto.SpriteRenderer
---@field DecodePic fun(self: RichTextComponent, s: string): string
RichTextComponent = {}

---@class RichText : RichTextComponent
RichText = {}

---Reveals the UI text beside it a character at a time; set the text, then Restart.
---@class TypewriterEffect : Velto.ScriptBehaviour
---@field charsPerSecond integer
---@field onFinish fun() # (write only)
---@field isActive boolean # (read only)
---@field Restart fun(self: TypewriterEffect) # The first character shows inside the call.
---@field ResetToBeginning fun(self: TypewriterEffect) # An unfinished reveal is finished first, so its onFinish comes.
---@field Finish fun(self: TypewriterEffect)
TypewriterEffect = {}

---Gives a tab button's child "Text" the text style of its state.
---@class WidgetComponent : Velto.ScriptBehaviour
---@field Type integer # None 0, Tab1 10, Tab2 11, Button1 20, Button2 21, Button3 22.
---@field Apply fun(self: WidgetComponent) # Applies the style again, for the button's state now.
WidgetComponent = {}

---@class Widget : WidgetComponent
Widget = {}

---@enum BtnEventType
BtnEventType = {
  down = 0,
  up = 1,
  exit = 2,
  hold = 3,
  cancleHold = 4,
  click = 5,
  cancleHoldEx = 6,
  doubleclick = 7,
}

---Tells taps, double taps and holds of a UI element apart.
---@class BtnHoldEventComponent : Velto.ScriptBehaviour
---@field AddEvent fun(self: BtnHoldEventComponent, type: BtnEventType, delay: number, callback?: (fun()), isCallOneTime: boolean) # `delay` is the time to a hold, or the longest press that is a click.
---@field OnPointerDown fun(self: BtnHoldEventComponent, event?: Velto.UI.PointerEventData)
---@field OnPointerUp fun(self: BtnHoldEventComponent, event?: Velto.UI.PointerEventData)
---@field OnPointerExit fun(self: BtnHoldEventComponent, event?: Velto.UI.PointerEventData)
---@field OnPointerClick fun(self: BtnHoldEventComponent, event?: Velto.UI.PointerEventData)
BtnHoldEventComponent = {}

---@class BtnHoldEvent : BtnHoldEventComponent
BtnHoldEvent = {}

---Grows a button smoothly while it is large, and swaps its two icons.
---@class BtnScaleAnimation : Velto.ScriptBehaviour
---@field normalIcon Velto.SceneObject
---@field largeIcon Velto.SceneObject
---@field tScale number
---@field lSpeed number
---@field isAuto boolean
---@field SetLarge fun(self: BtnScaleAnimation, large: boolean)
BtnScaleAnimation = {}

---@class BtnScaleObject : BtnScaleAnimation
BtnScaleObject = {}

---Relays pointer events, and every frame, to scripts.
---@class PointerEventListenerComponent : Velto.ScriptBehaviour
---@field onPointerEnter fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerExit fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerDown fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerUp fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerClick fun(a: Velto.UI.PointerEventData) # (write only)
---@field onUpdate fun() # (write only)
---@field OnEveryFrame fun(self: PointerEventListenerComponent)
---@field OnPointerEnter fun(self: PointerEventListenerComponent, event: Velto.UI.PointerEventData)
---@field OnPointerExit fun(self: PointerEventListenerComponent, event: Velto.UI.PointerEventData)
---@field OnPointerDown fun(self: PointerEventListenerComponent, event: Velto.UI.PointerEventData)
---@field OnPointerUp fun(self: PointerEventListenerComponent, event: Velto.UI.PointerEventData)
---@field OnPointerClick fun(self: PointerEventListenerComponent, event: Velto.UI.PointerEventData)
PointerEventListenerComponent = {}

---@class PointerEventListener : PointerEventListenerComponent
PointerEventListener = {}

---Relays presses and drags to scripts.
---@class DragableObject : Velto.ScriptBehaviour
---@field onInitializePotentialDrag fun(a: Velto.UI.PointerEventData) # (write only)
---@field onBeginDrag fun(a: Velto.UI.PointerEventData) # (write only)
---@field onDrag fun(a: Velto.UI.PointerEventData) # (write only)
---@field onEndDrag fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerDown fun(a: Velto.UI.PointerEventData) # (write only)
---@field onPointerUp fun(a: Velto.UI.PointerEventData) # (write only)
---@field plugin any
---@field OnInitializePotentialDrag fun(self: DragableObject, event: Velto.UI.PointerEventData)
---@field OnBeginDrag fun(self: DragableObject, event: Velto.UI.PointerEventData)
---@field OnDrag fun(self: DragableObject, event: Velto.UI.PointerEventData)
---@field OnEndDrag fun(self: DragableObject, event: Velto.UI.PointerEventData)
---@field OnPointerDown fun(self: DragableObject, event: Velto.UI.PointerEventData)
---@field OnPointerUp fun(self: DragableObject, event: Velto.UI.PointerEventData)
DragableObject = {}

---Relays drops to scripts.
---@class DragableContainer : Velto.ScriptBehaviour
---@field onDrop fun(a: Velto.UI.PointerEventData) # (write only)
---@field plugin any
---@field size Velto.Vector2
---@field OnDrop fun(self: DragableContainer, event: Velto.UI.PointerEventData)
DragableContainer = {}

---@class UICityButtonComponent : Velto.UI.Button
---@field CitySprite Velto.Sprite
---@field BorderSprite Velto.Sprite
---@field BorderColor Velto.Color
---@field ColorSelect UICityButtonBorderColor
---@field collider Velto.PolygonCollider2D
---@field InitBorder fun(self: UICityButtonComponent, color: Velto.Color)
UICityButtonComponent = {}

---@class UICityButton : UICityButtonComponent
UICityButton = {}

---@class UIButtonClickEx : UIButtonClickExComponent
UIButtonClickEx = {}

---@class UIButtonClickExGuide : UIButtonClickExGuideComponent
UIButtonClickExGuide = {}

---@enum UIGestureType
UIGestureType = {
  None = 0,
  Slip = 1,
  Flexible = 2,
  Down = 3,
  Up = 4,
  Move = 5,
  Click = 6,
  Hold = 7,
  ForceTouch = 8,
  All = 10,
}

---@class UIGestureEvent : Velto.Shared
---@field type UIGestureType
---@field startPosition Velto.Vector2 # In screen pixels.
---@field endPosition Velto.Vector2
---@field timeLength number # Seconds from the gesture's start to this frame.
---@field flexDelta number # The last pinch's change, kept for the other kinds.
---@field rayCast Velto.SceneObject # The front-most UI element at the end position.
---@overload fun(): UIGestureEvent
UIGestureEvent = {}

---Hands taps, swipes, holds, pinches and hard presses to the listeners whose rectangle holds the point where each started.
---@class UIGestureControl : Velto.ScriptBehaviour
---@field AddHandler fun(self: UIGestureControl, rect: Velto.RectTransform, type: UIGestureType, callback?: (fun(a: UIGestureEvent))): integer # Gives the rectangle's object a box collider of its size, and returns the listener's id, from 1001 on.
---@field RemoveHandler fun(self: UIGestureControl, id: integer)
---@field AddIgnore fun(self: UIGestureControl, target?: any) # A gesture that starts on this box collider or rectangle reaches no listener. Any other value is ignored.
UIGestureControl = {}

---A long list shown with a few recycled cards. Data indices start at 1.
---@class ScrollPool : Velto.ScriptBehaviour
---@field scrollRect Velto.SceneObject
---@field scrollList Velto.SceneObject
---@field cardTemplate Velto.SceneObject
---@field keepTemplate boolean
---@field padding ScrollPool.Padding
---@field locationOffset number
---@field cardSize Velto.Vector2
---@field InitPool fun(self: ScrollPool, objNum: integer, initFunc: (fun(a: integer, b: Velto.SceneObject))) # initFunc(index, card) binds one card to one entry.
---@field InitPool fun(self: ScrollPool, objNum: integer, initFunc: (fun(a: integer, b: Velto.SceneObject)), targetIndex?: integer) # Shows the entry targetIndex first; 0 keeps the content where it is.
---@field OnInitFinish fun(self: ScrollPool, callback?: (fun()))
---@field ReloadConfig fun(self: ScrollPool)
---@field SetListAtIndex fun(self: ScrollPool, index: integer)
---@field GetCurView fun(self: ScrollPool): integer[]
---@field SetPadding fun(self: ScrollPool, left: integer, right: integer, top: integer, bottom: integer)
---@field SetListPivot fun(self: ScrollPool)
---@field GetTargetPos fun(self: ScrollPool, index: integer): Velto.Vector2
---@field InitListSize fun(self: ScrollPool, num: integer)
---@field GetStartIndex fun(self: ScrollPool): integer
---@field InitCardPosAndName fun(self: ScrollPool, index: integer, card?: Velto.SceneObject)
---@field GetMaxPoolSize fun(self: ScrollPool): integer
ScrollPool = {}

---A recycling list of cards in a grid.
---@class GridScrollPoolComponent : ScrollPool
---@field spacing Velto.Vector2
---@field startAxis integer # 1 fills rows and scrolls vertically, 2 fills columns and scrolls horizontally.
GridScrollPoolComponent = {}

---A recycling list that runs from left to right.
---@class HorizontalScrollPoolComponent : ScrollPool
---@field spacing number
HorizontalScrollPoolComponent = {}

---A recycling list that runs from top to bottom.
---@class VerticalScrollPoolComponent : ScrollPool
---@field spacing number
VerticalScrollPoolComponent = {}

---@class GridScrollPool : GridScrollPoolComponent
GridScrollPool = {}

---@class HorizontalScrollPool : HorizontalScrollPoolComponent
HorizontalScrollPool = {}

---@class VerticalScrollPool : VerticalScrollPoolComponent
VerticalScrollPool = {}

---A scroll view that reports drags and how far it is pulled past its ends.
---@class UITouchScrollRect : Velto.UI.ScrollView
---@field onEndDrag fun() # (write only)
---@field onBeginDrag fun() # (write only)
---@field onPassTopOver fun(a: number) # (write only) Gets how far the content is pulled down past its top.
---@field onPassBottomOver fun(a: number) # (write only) Gets how far the content is pulled up past its bottom.
---@field SetEndDrag fun(self: UITouchScrollRect) # Lets the content move again after a drag that ended at an end.
---@field OnBeginDrag fun(self: UITouchScrollRect, event: Velto.UI.PointerEventData)
---@field OnEndDrag fun(self: UITouchScrollRect, event: Velto.UI.PointerEventData)
UITouchScrollRect = {}

---@class EmbattleScroll : EmbattleScrollComponent
EmbattleScroll = {}

---Keeps a UI element over a point of the world.
---@class UIBindingComponent : Velto.ScriptBehaviour
---@field target Velto.Transform
---@field targetOffset Velto.Vector3
---@field targetCamera Velto.Camera
---@field container Velto.RectTransform
---@field offset Velto.Vector2
---@field sortEnabed boolean # Orders the container's bound elements so that nearer targets are drawn on top.
---@field scaleRatio number
---@field scaleDistance number
---@field scaleMinDistance number
---@field scaleMaxDistance number
---@field scaleTarget Velto.Transform
---@field SetTarget fun(self: UIBindingComponent, transform?: Velto.Transform)
---@field SetTargetOffset fun(self: UIBindingComponent, x: number, y: number, z: number)
---@field SetTargetCamera fun(self: UIBindingComponent, camera?: Velto.Camera)
---@field SetContainer fun(self: UIBindingComponent, rect?: Velto.RectTransform)
---@field SetOffset fun(self: UIBindingComponent, x: number, y: number)
UIBindingComponent = {}

---Keeps a label over a point above its target, through the main camera.
---@class HudHanger : Velto.ScriptBehaviour
---@field target Velto.Transform
---@field SetOffset fun(self: HudHanger, height: number)
---@field SetOffsetx fun(self: HudHanger, across: number)
HudHanger = {}

---@class UIBinding : UIBindingComponent
UIBinding = {}

---Sorts its object in the layer of the window layer that holds it.
---@class UIDepthComponent : Velto.ScriptBehaviour
---@field order integer
---@field isUI boolean
---@field isTop boolean
---@field RefreshDepthSet fun(self: UIDepthComponent)
---@field SetDepthAbsolute fun(self: UIDepthComponent, layerName: string, depth: integer)
UIDepthComponent = {}

---@class UIDepth : UIDepthComponent
UIDepth = {}

---Soft-clip settings for the scripts.
---@class UISoftClip : Velto.ScriptBehaviour
---@field top boolean
---@field bottom boolean
---@field left boolean
---@field right boolean
---@field softX integer
---@field softY integer
---@field softscale number
---@field Refresh fun(self: UISoftClip)
UISoftClip = {}

---The settings of one part of a window's transition, which the scripts play.
---@class WinAction : Velto.ScriptBehaviour
---@field duration number
---@field delay number
---@field eOpenRule SHOW_OPEN_RULE
---@field tfTrigger Velto.Transform
---@field isFrom boolean
---@field GetActionType fun(self: WinAction): ACTION_TYPE
---@field SetActionType fun(self: WinAction, type: ACTION_TYPE)
WinAction = {}

---@class FadeWinAction : WinAction
---@field isSetActive boolean
---@field RevertFade fun(self: FadeWinAction)
FadeWinAction = {}

---@enum ACTION_TYPE
ACTION_TYPE = {
  NONE = 0,
  SCALE = 1,
  POSITION = 2,
  ROTATION = 3,
  FADE = 4,
}

---@enum DIRECTION_TYPE
DIRECTION_TYPE = {
  NONE = 0,
  LEFT = 1,
  RIGHT = 2,
  UP = 3,
  BOTTOM = 4,
}

---@enum SHOW_OPEN_RULE
SHOW_OPEN_RULE = {
  ALL = 0,
  ONLYSTART = 1,
  ONLYEND = 2,
  TRIGGER = 3,
  ONEEND = 4,
}

---@class GroupWinAction : Velto.ScriptBehaviour
---@field winGroupList WinAction[]
---@field initWinAction fun(group?: GroupWinAction, revert: boolean)
---@field matchScreenPos fun(action?: PositionWinAction, x: number, y: number)
GroupWinAction = {}

---@class PositionWinAction : WinAction
---@field eDirType DIRECTION_TYPE
---@field fixedWidth integer
---@field fixedHeight integer
---@field RevertPosition fun(self: PositionWinAction)
---@field matchScreen fun(self: PositionWinAction, x: number, y: number)
PositionWinAction = {}

---@class RotationWinAction : WinAction
---@field degree number
RotationWinAction = {}

---@class ScaleWinAction : WinAction
---@field scaleTo number[]
---@field durationTo number[]
ScaleWinAction = {}

---@class DelayActive : Velto.ScriptBehaviour
---@field isDone boolean
---@field GenDelayActive fun(self: DelayActive) # For templates: takes the direct children in order and deactivates them.
DelayActive = {}

---@class Rotate : Velto.ScriptBehaviour
---@field Target Velto.Transform
---@field enabled boolean # Its own switch; it turns only while this and the component are on.
---@field RotationFactor number
---@field x boolean
---@field y boolean
---@field z boolean
---@field local boolean
Rotate = {}

---@class MainLineMaskFlash : Velto.ScriptBehaviour
---@field UVs Velto.Vector4 # Left, bottom, right, top.
MainLineMaskFlash = {}

---Knows everything that collides in a battle, and runs the collision pass.
---@class BoxesManager : Velto.Shared
---@field Instance BoxesManager # (static) (read only)
---@field Register fun(self: BoxesManager, hero?: HeroComponent) # Both peers must register their fighters in the same order.
---@field UnRegister fun(self: BoxesManager, hero?: HeroComponent)
---@field RegisterBullet fun(self: BoxesManager, bullet: BulletComponent)
---@field UnRegisterBullet fun(self: BoxesManager, bullet: BulletComponent)
---@field RegisterFlexibleHurtBox fun(self: BoxesManager, box: FlexibleHurtBox)
---@field UnRegisterFlexibleHurtBox fun(self: BoxesManager, box: FlexibleHurtBox)
---@field RegisterExtraBox fun(self: BoxesManager, box: ExtraRectBox)
---@field UnRegisterExtraBox fun(self: BoxesManager, box: ExtraRectBox)
---@field SetBattleTrialMode fun(self: BoxesManager, isTrial: boolean) # In trial mode attacks also hit projectiles.
---@field Update fun(self: BoxesManager) # Pushes bodies apart, then reports warnings, attacks, grabs and projectile hits.
---@field UpdateByAnimator fun(self: BoxesManager) # Update without the body push.
---@field UpdateOnlyTransPosition fun(self: BoxesManager) # Only the body push, on the fighters' second positions.
---@field CheckAttackWhenBoxesCome fun(self: BoxesManager, hero: HeroComponent)
BoxesManager = {}

---Lets attacks and projectiles hit any scene object.
---@class FlexibleHurtBox : Velto.ScriptBehaviour
---@field HurtBoxConfig BoxConfigObject
---@field Trans Velto.Transform # (read only)
---@field GetFlexibleHurtBox fun(self: FlexibleHurtBox): RectBox?
---@field RegisterInBoxes fun(self: FlexibleHurtBox)
---@field UnRegisterFromBoxes fun(self: FlexibleHurtBox)
---@field SetActiveTypeInLua fun(self: FlexibleHurtBox, type: FlexibleHurtBox.eActiveType)
---@field SetActiveIdInLua fun(self: FlexibleHurtBox, id: integer) # The id that an attack on this box is reported with.
---@field GetActiveId fun(self: FlexibleHurtBox): integer
FlexibleHurtBox = {}

---How a projectile flies. The projectile shares the record with whoever fired it.
---@class BulletProperty : Velto.Shared
---@field gravity number # In hundredths of a unit per second squared. Every Fire multiplies it by 0.01 in place.
---@field time number # Seconds to the destination, and the life of a weightless, pierce or homing flight.
---@field speed number # In PVP the effect manager works out `time` from this.
---@field traceSpeed number # The homing speed. Without homing, a value other than 0 is the vertical speed.
---@field follow boolean # Homes on the first target.
---@field minHeight number # A falling projectile ends at or below this height; with the default, at once.
---@field bulletType integer # 0 normal, 1 pierce, 2 coin.
---@field attackInterval number # The least time between two hits of a pierce flight.
---@field bulletLevel integer
---@field pveSpeedScale number
---@field fireVector3 Velto.Vector3 # Other than zero, it makes a normal flight ballistic: x per second, y per step.
---@overload fun(): BulletProperty
BulletProperty = {}

---@class AttackSfxProperty : BulletProperty
---@field damageTotal integer
---@field damageInterval number
---@field through boolean
---@overload fun(): AttackSfxProperty
AttackSfxProperty = {}

---A pooled projectile. XEffectManager fires and steps it.
---@class BulletComponent : Velto.ScriptBehaviour
---@field fireEffectTemplate Velto.SceneObject
---@field flyEffectTemplate Velto.SceneObject
---@field hitEffectTemplate Velto.SceneObject
---@field property BulletProperty
---@field checkEnable boolean # False halts a straight flight and its run-out check.
---@field gid integer # The effect id while it is live. It differs between peers.
---@field resPath string
---@field isHit boolean
---@field Fire fun(self: BulletComponent, destination: Velto.Vector3, property: BulletProperty, targets?: Velto.Transform[], onHit?: (fun(a: BulletComponent, b: Velto.Transform): boolean)) # Multiplies `property.gravity` by 0.01 in place. Only true from `onHit` accepts a hit.
---@field ForceFixedUpdate fun(self: BulletComponent, dt: number)
---@field Stop fun(self: BulletComponent)
---@field SetIsHit fun(self: BulletComponent, isHit: boolean)
---@field GetFlyEffectTrans fun(self: BulletComponent): Velto.Transform
BulletComponent = {}

---A projectile that also hits other props.
---@class FlyPropComponent : BulletComponent
---@field offsetEffectTemplate Velto.SceneObject
---@field secondEffectTemplate Velto.SceneObject
---@field RefreshFlyPropsInScene fun(self: FlyPropComponent, flies?: FlyPropComponent[]) # Names the props that this one can hit. The list may include this one.
---@field HitDetection fun(self: FlyPropComponent): boolean
---@field CallHitDetection fun(self: FlyPropComponent, touched: Velto.Transform[]): boolean
---@field PlayOffsetEffect fun(self: FlyPropComponent)
---@field PlaySecondEffect fun(self: FlyPropComponent)
FlyPropComponent = {}

---@class Bullet : BulletComponent
Bullet = {}

---@class FlyProp : FlyPropComponent
FlyProp = {}

---@class AnimationEventData : Velto.Shared
---@field stringParameter string
---@field intParameter integer
---@field floatParameter number
---@overload fun(): AnimationEventData
AnimationEventData = {}

---@class MoveCurveObject : Velto.DataAsset
---@field endTime number
---@field curve Velto.AnimationCurve
MoveCurveObject = {}

---@class MoveCurve : MoveCurveObject
MoveCurve = {}

---Two animators in step: commands go to both, and the event animator answers queries.
---@class SyncAnimatorSmoothComponent : Velto.ScriptBehaviour
---@field enabled boolean # Whether the engine steps the avatar animator by itself.
---@field speed number
---@field StringToHash fun(name: string): integer
---@field SetAutoUpdate fun(self: SyncAnimatorSmoothComponent, isAutomatic: boolean)
---@field IsAutoUpdate fun(self: SyncAnimatorSmoothComponent): boolean
---@field GetEventAnimator fun(self: SyncAnimatorSmoothComponent): Velto.Animator
---@field GetAvatarAnimator fun(self: SyncAnimatorSmoothComponent): Velto.Animator
---@field Update fun(self: SyncAnimatorSmoothComponent, seconds: number) # Steps the event animator.
---@field UpdateAvatar fun(self: SyncAnimatorSmoothComponent, seconds: number) # Steps the avatar animator, which poses the bones and fires the clip events.
---@field GetBoneTransform fun(self: SyncAnimatorSmoothComponent, bone: Velto.HumanoidBone): Velto.Transform
---@field GetEventStateHash fun(self: SyncAnimatorSmoothComponent, layer: integer): integer
---@field GetAvatarStateHash fun(self: SyncAnimatorSmoothComponent, layer: integer): integer
---@field PlaySync fun(self: SyncAnimatorSmoothComponent, layer: integer)
---@field GetLayerIndex fun(self: SyncAnimatorSmoothComponent, name: string): integer
---@field GetLayerName fun(self: SyncAnimatorSmoothComponent, layer: integer): string
---@field GetCurrentAnimatorStateInfo fun(self: SyncAnimatorSmoothComponent, layer: integer): Velto.AnimatorStateInfo
---@field GetNextAnimatorStateInfo fun(self: SyncAnimatorSmoothComponent, layer: integer): Velto.AnimatorStateInfo
---@field GetCurrentAnimatorClipInfo fun(self: SyncAnimatorSmoothComponent, layer: integer): Velto.AnimatorClipInfo[]
---@field GetNextAnimatorClipInfo fun(self: SyncAnimatorSmoothComponent, layer: integer): Velto.AnimatorClipInfo[]
---@field IsInTransition fun(self: SyncAnimatorSmoothComponent, layer: integer): boolean
---@field GetParameter fun(self: SyncAnimatorSmoothComponent, index: integer): Velto.AnimatorControllerParameter
---@field Play fun(self: SyncAnimatorSmoothComponent, state: integer, layer?: integer, normalizedTime?: number)
---@field CrossFade fun(self: SyncAnimatorSmoothComponent, state: integer, seconds: number, layer?: integer, normalizedTime?: number)
---@field SetBool fun(self: SyncAnimatorSmoothComponent, parameter: integer, value: boolean)
---@field SetInteger fun(self: SyncAnimatorSmoothComponent, parameter: integer, value: integer)
---@field SetFloat fun(self: SyncAnimatorSmoothComponent, parameter: integer, value: number, dampTime: number, deltaTime: number)
---@field SetFloat fun(self: SyncAnimatorSmoothComponent, parameter: integer, value: number)
---@field SetTrigger fun(self: SyncAnimatorSmoothComponent, parameter: integer)
---@field ResetTrigger fun(self: SyncAnimatorSmoothComponent, parameter: integer)
---@field GetBool fun(self: SyncAnimatorSmoothComponent, parameter: integer): boolean
---@field GetFloat fun(self: SyncAnimatorSmoothComponent, parameter: integer): number
---@field GetInteger fun(self: SyncAnimatorSmoothComponent, parameter: integer): integer
---@field HasState fun(self: SyncAnimatorSmoothComponent, layer: integer, state: integer): boolean
---@field Play fun(self: SyncAnimatorSmoothComponent, state: string, layer?: integer, normalizedTime?: number)
---@field CrossFade fun(self: SyncAnimatorSmoothComponent, state: string, seconds: number, layer?: integer, normalizedTime?: number)
---@field SetBool fun(self: SyncAnimatorSmoothComponent, parameter: string, value: boolean)
---@field SetInteger fun(self: SyncAnimatorSmoothComponent, parameter: string, value: integer)
---@field SetFloat fun(self: SyncAnimatorSmoothComponent, parameter: string, value: number, dampTime: number, deltaTime: number)
---@field SetFloat fun(self: SyncAnimatorSmoothComponent, parameter: string, value: number)
---@field SetTrigger fun(self: SyncAnimatorSmoothComponent, parameter: string)
---@field ResetTrigger fun(self: SyncAnimatorSmoothComponent, parameter: string)
---@field GetBool fun(self: SyncAnimatorSmoothComponent, parameter: string): boolean
---@field GetFloat fun(self: SyncAnimatorSmoothComponent, parameter: string): number
---@field GetInteger fun(self: SyncAnimatorSmoothComponent, parameter: string): integer
---@field HasState fun(self: SyncAnimatorSmoothComponent, layer: integer, state: string): boolean
SyncAnimatorSmoothComponent = {}

---@class SyncModelEventCB : Velto.ScriptBehaviour
---@field OnAnimationForwardStart fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationForwardEnd fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnPlayCameraShake fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationEffect fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnApplyRenderSettings fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationVariableModifier fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationEffectPve fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationEventPve fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationSound fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationSoundPve fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationAttackWarningEnd fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationAttackWarning fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationBodyBox fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationHug fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
---@field OnAnimationHugEnd fun(self: SyncModelEventCB, argument1?: Velto.AnimationEvent)
SyncModelEventCB = {}

---@class SyncModelEventCBWrapper : SyncModelEventCB
SyncModelEventCBWrapper = {}

---@class HeroComponentBase : Velto.ScriptBehaviour
---@field nogPoint HeroComponentBase.BoneNogPoint
---@field checkPoint Velto.SceneObject
---@field loadDone boolean
---@field effectResIndex integer
---@field camSkillReaction Velto.AnimationClip
---@field LinkConfig HeroAnimationsLinkConfigObject
---@field audioCategory XAudioComponent.AudioCategory
---@field footstepFallAudio Velto.SceneObject
---@field generateBoneNogPoint fun(self: HeroComponentBase)
---@field GetBoneNogPoint fun(self: HeroComponentBase, type: HeroComponentBase.BoneNogType): Velto.Transform # Never nil: the character's own transform stands in for a missing anchor.
---@field GetBoneNogPoint fun(self: HeroComponentBase, number: integer): Velto.Transform
---@field GetAnimator fun(self: HeroComponentBase): Velto.Animator
---@field SetAnimatorOverrideAnimation fun(self: HeroComponentBase, name: string, clip?: Velto.AnimationClip)
---@field SetAnimatorOverrideAnimation fun(self: HeroComponentBase, name: string, clipName: string)
---@field RevertOverrideAnimation fun(self: HeroComponentBase, name: string) # Does nothing on a battle fighter.
---@field GetCurrentAnimatorState fun(self: HeroComponentBase): Velto.AnimatorStateInfo
---@field ClearAttackWarning fun(self: HeroComponentBase)
---@field SetHeroStar fun(self: HeroComponentBase, grade: integer)
---@field SetHeroEquipStar fun(self: HeroComponentBase, grade: integer)
---@field SetHeroFetter fun(self: HeroComponentBase, grade: integer)
HeroComponentBase = {}

---@class HeroComponent : HeroComponentBase
---@field cid integer
---@field dustEffect string
---@field moveJudge number
---@field Trans Velto.Transform # (read only)
---@field FloatCorrection number # (static) (read only)
---@field BodyCollider Velto.Collider
---@field BodyBox BodyBoxConfigObject
---@field IsDrawBoxes boolean
---@field BodyMeeting fun(a: integer, b: Velto.Vector3) # (write only)
---@field TransMeeting fun(a: integer, b: Velto.Vector3) # (write only)
---@field ReceiveAttackWarning fun(a: boolean) # (write only)
---@field HugOther fun(a: integer, b: integer, c: integer) # (write only)
---@field LastPos Velto.Vector3 # (read only)
---@field LastTransPos Velto.Vector3 # (read only)
---@field isVisible boolean # When false, its clips show and play nothing but effects whose integer is 1.
---@field soundVolumeAdjust number
---@field FixedFrameUpdate fun(self: HeroComponent, deltaTime: number) # Counts hit-stop and its shakes down.
---@field LateFrameUpdate fun(self: HeroComponent, deltaTime: number) # Ends what belongs to an animator state that has been left, and raises dust.
---@field Freeze fun(self: HeroComponent, frameCount: integer, shakePos: boolean, specialCam: boolean, shakeDelta: number, isShakeY: boolean)
---@field Freeze fun(self: HeroComponent, frameCount: integer, shakePos: boolean, specialCam: boolean) # Hit-stop. It lasts one frame of 33 ms more than asked.
---@field Unfreeze fun(self: HeroComponent)
---@field SetAnimatorSpeed fun(self: HeroComponent, speed: number)
---@field ApplyGroundHeight fun(self: HeroComponent, height: number)
---@field GetGroundHeight fun(self: HeroComponent): number
---@field SetSquat fun(self: HeroComponent, isSquat: boolean)
---@field SetPlayer fun(self: HeroComponent, isPlayer: boolean)
---@field setTheLayer fun(self: HeroComponent, layer: integer)
---@field GetMiddlePoint fun(self: HeroComponent): Velto.Vector3
---@field GetAttackCheckPointTransform fun(self: HeroComponent, checkData: HeroAttackCheckPointObject): Velto.Transform
---@field GetAnimationsByAttackLevelName fun(self: HeroComponent, name: string): Velto.AnimationClip[]?
---@field GetAnimationOriginClips fun(self: HeroComponent): Velto.AnimationClipPair[]
---@field EnableBoxes fun(self: HeroComponent, flags: integer) # 1 is the body box, 2 the receive-damage boxes, 4 the attack box.
---@field DisableBoxes fun(self: HeroComponent, flags: integer)
---@field IsHitEventHits fun(self: HeroComponent, checkData?: HeroAttackCheckPointObject, target?: Velto.SceneObject, callback?: (fun(a: integer[], b: Velto.Vector3[]))): boolean # Starts an attack, and always gives false. The callback gets ids and points, once.
---@field AttackEnd fun(self: HeroComponent)
---@field AnimationAttackWarning fun(self: HeroComponent, event: Velto.AnimationEvent)
---@field AttackWarningEnd fun(self: HeroComponent)
---@field AnimationHug fun(self: HeroComponent, event: Velto.AnimationEvent)
---@field AnimationHugEnd fun(self: HeroComponent, event?: Velto.AnimationEvent)
---@field AnimationBodyBox fun(self: HeroComponent, event: Velto.AnimationEvent)
---@field IsColliderHitDamageBoxes fun(self: HeroComponent, position: Velto.Vector3, collider?: Velto.BoxCollider): boolean
---@field GetBoundingRect fun(self: HeroComponent): Velto.Rect
---@field GetBoundingRect fun(self: HeroComponent, transform?: Velto.Transform, collider?: Velto.Collider): Velto.Rect
---@field GetBoundingRect fun(self: HeroComponent, transform?: Velto.Transform, collider?: Velto.Collider, isSquat: boolean, squatHeight: number): Velto.Rect
---@field SetNextMovePos fun(self: HeroComponent, position: Velto.Vector3, isBound: boolean, isForceMove: boolean)
---@field SetNextTransMovePos fun(self: HeroComponent, position: Velto.Vector3, isBound: boolean, isForceMove: boolean)
---@field DrawGL fun(self: HeroComponent) # Does nothing.
---@field PlaySound fun(self: HeroComponent, sound?: Velto.SceneObject, position: Velto.Vector3, time: number): XAudioComponent
---@field AddFrameSound fun(self: HeroComponent, stateHash: integer, sound?: XAudioComponent)
---@field ReplaceWithShader fun(self: HeroComponent, shaderName?: string, material?: Velto.Material, isGenerate: boolean) # An empty name takes the material. With isGenerate, copies of the renderers get it.
---@field Clear fun(self: HeroComponent) # Destroys the copies that the last ReplaceWithShader made.
HeroComponent = {}

---@enum HeroComponentBase.BoneNogType
HeroComponentBase.BoneNogType = {
  None = 0,
  RHand = 1,
  LHand = 2,
  Hit = 3,
  RFoot = 4,
  LFoot = 5,
  Center = 6,
  Head = 7,
  Pelvis = 8,
  RElbow = 9,
  LElbow = 10,
  RKnee = 11,
  LKnee = 12,
  RWeapon = 13,
  LWeapon = 14,
  REye = 15,
  LEye = 16,
  Reserve1 = 17,
  Reserve2 = 18,
  Reserve3 = 19,
  LshoulderArmor = 20,
  RshoulderArmor = 21,
  LUpperArm = 22,
  RUpperArm = 23,
  LForearm = 24,
  RForearm = 25,
  Spine = 26,
  Spine1 = 27,
  Spine2 = 28,
  LThigh = 29,
  RThigh = 30,
  LCalf = 31,
  RCalf = 32,
}

---@class HeroComponentBase.BoneNogPoint : Velto.Shared
---@field head Velto.Transform
---@field hit Velto.Transform
---@field pelvis Velto.Transform
---@field center Velto.Transform
---@field leftElbow Velto.Transform
---@field rightElbow Velto.Transform
---@field leftHand Velto.Transform
---@field rightHand Velto.Transform
---@field leftKnee Velto.Transform
---@field rightKnee Velto.Transform
---@field leftFoot Velto.Transform
---@field rightFoot Velto.Transform
---@field leftWeapon Velto.Transform
---@field rightWeapon Velto.Transform
---@field leftEye Velto.Transform
---@field rightEye Velto.Transform
---@field reserve1 Velto.Transform
---@field reserve2 Velto.Transform
---@field reserve3 Velto.Transform
---@field leftshoulderArmor Velto.Transform
---@field rightshoulderArmor Velto.Transform
---@field leftUpperArm Velto.Transform
---@field rightUpperArm Velto.Transform
---@field leftForearm Velto.Transform
---@field rightForearm Velto.Transform
---@field spine Velto.Transform
---@field spine1 Velto.Transform
---@field spine2 Velto.Transform
---@field leftThigh Velto.Transform
---@field rightThigh Velto.Transform
---@field leftCalf Velto.Transform
---@field rightCalf Velto.Transform
---@overload fun(): HeroComponentBase.BoneNogPoint
HeroComponentBase.BoneNogPoint = {}

---@class Alive : HeroComponent
Alive = {}

---A character model inside a window.
---@class SimpleAlive : HeroComponentBase
---@field isUIPlay boolean # While it is false, only effect events whose integer parameter is 100 play.
SimpleAlive = {}

---A character model in a dialog scene.
---@class DialogAlive : HeroComponentBase
---@field OnAnimationEffect fun(self: DialogAlive, event: Velto.AnimationEvent)
---@field OnAnimationEffectPve fun(self: DialogAlive, event: Velto.AnimationEvent)
---@field OnAnimationSound fun(self: DialogAlive, event: Velto.AnimationEvent)
---@field OnApplyRenderSettings fun(self: DialogAlive, event: Velto.AnimationEvent)
---@field OnAnimationEvent fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationEventPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationSoundPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationAttack fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationAttackPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationForwardStart fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationForwardStartPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationForwardEnd fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationForwardEndPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationBackwardStart fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationBackwardStartPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationBackwardEnd fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationBackwardEndPve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnPlayCameraShake fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnPlayCameraShakePve fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
---@field OnAnimationBodyBox fun(self: DialogAlive, argument1?: Velto.AnimationEvent) # Does nothing.
DialogAlive = {}

---Builds customised characters from their configurations, and keeps them for repeats.
---@class CustomizeCharacter
---@field LoadCharacterAsync fun(characterPath: string, configPath: string, configurationName: string, callback: (fun(a: Velto.SceneObject))): Velto.Task
---@field LoadCharacterAsync fun(configPath: string, configurationName: string, callback: (fun(a: Velto.SceneObject))): Velto.Task
---@field LoadCharacterMultiAsync fun(paths: string[], configPaths: string[], configurationNames: string[], callback: (fun(a: Velto.SceneObject[]))): Velto.Task
---@field RefreshCutomization fun(object: Velto.SceneObject, configPath: string, configurationName: string, callback?: (fun(a: Velto.SceneObject)))
---@field GetBoneEffect fun(object: Velto.SceneObject): Velto.SceneObject
---@field ResetCache fun()
---@field SetCacheEnableUnload fun(flag: boolean)
---@field SetCacheMaxCache fun(count: integer) # It takes effect at the next store; below 1 it keeps one.
CustomizeCharacter = {}

---@class HeroModelExhibit : Velto.ScriptBehaviour
---@field dissolveCurve Velto.AnimationCurve
---@field dissolveMaterial Velto.Material
---@field bStart boolean # (read only)
---@field nStep integer # (read only)
---@field value number # (read only)
---@field elapse number # (read only)
---@field BeginEvoluteExhibit fun(self: HeroModelExhibit, frontDuration: number, behindDuration: number, rimColor: Velto.Color, dissolveColor: Velto.Color, callback?: (fun(a: Velto.SceneObject))) # Restarts the progress; the callback gets the exhibit's scene object at the end.
---@field ResetMaterials fun(self: HeroModelExhibit)
HeroModelExhibit = {}

---@class qivoIdle1 : Velto.ScriptBehaviour
---@field elapse number
---@field behit fun(self: qivoIdle1)
qivoIdle1 = {}

---@class PhotoClip : Velto.ScriptBehaviour
---@field alpha_template Velto.Texture
---@field offset_x integer
---@field offset_y integer
---@field scale number
---@field StartClip fun(self: PhotoClip, sprite_name: string)
PhotoClip = {}

---@class GyroComponent : Velto.ScriptBehaviour
---@field target Velto.Transform
---@field targetLayer1 Velto.Transform
---@field layer1Speed number
---@field layer1OriPos Velto.Vector3 # (read only)
---@field targetLayer2 Velto.Transform
---@field layer2Speed number
---@field layer2OriPos Velto.Vector3 # (read only)
---@field targetLayer3 Velto.Transform
---@field layer3Speed number
---@field layer3OriPos Velto.Vector3 # (read only)
---@field targetLayer4 Velto.Transform
---@field layer4Speed number
---@field layer4OriPos Velto.Vector3 # (read only)
---@field targetLayer5 Velto.Transform
---@field layer5Speed number
---@field layer5OriPos Velto.Vector3 # (read only)
---@field iosLayerSpeedFix number
---@field androidLayerSpeedFix number
---@field eulerAngles_x number # The yaw, in degrees.
---@field eulerAngles_y number
---@field oriPosition Velto.Vector3
---@field diffPosValue Velto.Vector3
---@field xMaxLimit number
---@field xMinLimit number
---@field yMaxLimit number
---@field yMinLimit number
---@field xIosSpeed number
---@field yIosSpeed number
---@field xSpeed number
---@field ySpeed number
---@field have_mouse_down boolean
---@field isOpen boolean
---@field ClampAngle fun(angle: number, min: number, max: number): number
GyroComponent = {}

---@class Gyro : GyroComponent
Gyro = {}

---Shows a character model in a UI window; drag to turn it, tap to animate it.
---@class UIModelComponent : Velto.ScriptBehaviour
---@field gestureRect Velto.RectTransform
---@field randAnimations string[]
---@field gestureIgnores Velto.RectTransform[]
---@field cacheCount integer # Below 1 it keeps one.
---@field direction integer # 0 forward, 1 leftward, 2 rightward (mirrored).
---@field depth integer
---@field animationName string
---@field cameraOffset Velto.Vector3
---@field baseFieldView number # The field of view at the canvas scaler's reference height.
---@field baseViewPort Velto.Rect
---@field LoadModel fun(self: UIModelComponent, url: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)))
---@field LoadModel fun(self: UIModelComponent, url: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)), loadingSfx: string) # postLoaded gets a newly arrived model before the viewer places it, callback after.
---@field LoadModel fun(self: UIModelComponent, url: string, configPath: string, subConfigName: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)))
---@field LoadModel fun(self: UIModelComponent, url: string, configPath: string, subConfigName: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)), loadingSfx: string) # A customised character; one already shown is re-skinned. Requests made while a load is in flight wait, and only the last of them is served.
---@field ClearModel fun(self: UIModelComponent)
---@field SetGestureClickedEvent fun(self: UIModelComponent, callback?: (fun(a: string)))
UIModelComponent = {}

---@class UIModel : UIModelComponent
UIModel = {}

---Draws a character model into a texture that a raw image shows; drag the image to turn it, tap it to animate it.
---@class UIModelPhotoComponent : Velto.ScriptBehaviour
---@field targetImage Velto.UI.RawImage
---@field gestureRect Velto.RectTransform
---@field randAnimations string[]
---@field gestureIgnores Velto.RectTransform[]
---@field cacheCount integer # Below 1 it keeps one.
---@field direction integer # 0 forward, 1 leftward, 2 rightward (mirrored).
---@field depth integer
---@field animationName string
---@field cameraOffset Velto.Vector3
---@field LoadModel fun(self: UIModelPhotoComponent, url: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)))
---@field LoadModel fun(self: UIModelPhotoComponent, url: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)), loadingSfx: string) # postLoaded gets a newly arrived model before the viewer places it, callback after.
---@field LoadModel fun(self: UIModelPhotoComponent, url: string, configPath: string, subConfigName: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)))
---@field LoadModel fun(self: UIModelPhotoComponent, url: string, configPath: string, subConfigName: string, callback: (fun(a: Velto.SceneObject)), postLoaded: (fun(a: Velto.SceneObject)), loadingSfx: string) # A customised character; one already shown is re-skinned. Requests made while a load is in flight wait, and only the last of them is served.
---@field ClearModel fun(self: UIModelPhotoComponent)
---@field SetGestureClickedEvent fun(self: UIModelPhotoComponent, callback?: (fun(a: string)))
UIModelPhotoComponent = {}

---@class UIModelPhoto : UIModelPhotoComponent
UIModelPhoto = {}

---A camera that glides along behind a target.
---@class CameraMover : Velto.ScriptBehaviour
---@field target Velto.Transform
---@field SetTarget fun(self: CameraMover, object: Velto.SceneObject, zoom: number, height: number, leftClamp: number, rightClamp: number)
---@field SetTargetImmediately fun(self: CameraMover, object: Velto.SceneObject, zoom: number, height: number, leftClamp: number, rightClamp: number)
CameraMover = {}

---A touch pad. It needs a BoxCollider, and a child "Point" at its centre.
---@class ActivitySceneJoButton : Velto.ScriptBehaviour
---@field GetVector fun(self: ActivitySceneJoButton): Velto.Vector2 # The unit vector towards the first touch inside the pad, or zero.
ActivitySceneJoButton = {}

---A button that fires as the pointer goes down.
---@class BattleSkillButton : Velto.ScriptBehaviour
---@field onPointerDown fun(a: Velto.UI.PointerEventData)
---@field OnPointerDown fun(self: BattleSkillButton, event?: Velto.UI.PointerEventData)
BattleSkillButton = {}

---A button that repeats while it is held.
---@class HoldTipButton : Velto.ScriptBehaviour
---@field onHoldHandler fun(a: boolean) # Gets true at the press and at each repeat, false at a release or an exit.
---@field onPointerExit fun(a: boolean) # Gets false at an exit, after the hold handler.
---@field OnPointerDown fun(self: HoldTipButton, event?: Velto.UI.PointerEventData)
---@field OnPointerUp fun(self: HoldTipButton, event?: Velto.UI.PointerEventData)
---@field OnPointerExit fun(self: HoldTipButton, event?: Velto.UI.PointerEventData)
HoldTipButton = {}

---What a player's dealPlayerInputEvent is given.
---@class PlayerInputEvent : Velto.Shared
---@field intParameter integer # A swipe's direction: 4 right, 3 left, else 0.
---@field stringParameter string
---@field floatParameter number # The seconds that the press has lasted.
---@field boolParameter boolean
PlayerInputEvent = {}

---One sound. Volume and mute apply when a play starts.
---@class XAudioComponent : Velto.ScriptBehaviour
---@field globalMute boolean # (static)
---@field globalVolume number # (static)
---@field audioSource Velto.AudioSource
---@field autoPlay boolean
---@field delaySecond number
---@field loop boolean
---@field playSecond number # How long a loop plays; 0 is until it is stopped.
---@field autoDestroy boolean
---@field autoDeactive boolean
---@field useCategory boolean
---@field id integer
---@field finishCallback fun(a: integer) # (write only) Gets `id`, once at the end of each play.
---@field Play fun(self: XAudioComponent)
---@field Stop fun(self: XAudioComponent)
---@field SetCategory fun(self: XAudioComponent, category: XAudioComponent.AudioCategory)
---@field SetVolumeLevelValue fun(level: XAudioComponent.VolumeLevel, value: number) # The levels are 0 battle, 1 voice, 2 UI, 3 music and 4 special voice.
---@field GetVolumeLevelValue fun(level: XAudioComponent.VolumeLevel): number
XAudioComponent = {}

---The sounds that scripts have registered, played by id or by define name.
---@class XAudioManager : Velto.Shared
---@field Instance XAudioManager # (static) (read only)
---@field objectContainer Velto.Transform
---@field objectContainer Velto.Transform # (static)
---@field RegisterConfig fun(id: integer, define: string, resPath: string, cache: boolean)
---@field Play fun(id: integer, callback?: (fun(a: integer)))
---@field Play fun(define: string, callback?: (fun(a: integer)))
---@field Stop fun(id: integer)
---@overload fun(): XAudioManager
XAudioManager = {}

---@class XAudio : XAudioComponent
XAudio = {}

---A finished voice message.
---@class VoiceObject : Velto.Shared
---@field url string # The file id under which the voice service keeps it; others play it with this.
---@field time integer # Its length in milliseconds, in whole seconds.
---@field content string # What speech to text heard.
---@overload fun(): VoiceObject
VoiceObject = {}

---Voice messages and team rooms.
---@class VoiceAgent
---@field Login fun(userName: string, pid: string, open_id: string)
---@field Record fun(): integer # Starts a voice message; 0 when it has started.
---@field RecordOver fun(callback?: (fun(a: VoiceObject))) # Ends it and sends it; the callback gets its VoiceObject once speech to text is done.
---@field RecordCancel fun()
---@field PlayUrl fun(url: string, callback?: (fun(a: boolean))) # Downloads and plays a message; the callback gets whether it played to its end.
---@field StopPlayUrl fun()
---@field JoinRoom fun(roomName: string, callback?: (fun(a: string, b: string))) # The callback gets (event, argument): JoinRoomComplete, QuitRoomComplete, OnMemberVoice, OnApplicationFocus.
---@field LeaveRoom fun(roomName: string)
---@field OpenRealtimeMic fun()
---@field CloseRealtimeMic fun()
---@field OpenRealtimeSpeaker fun()
---@field CloseRealtimeSpeaker fun()
VoiceAgent = {}

---Brackets a section for a profiler. None is attached, so the pair measures nothing.
---@class ProfilerSample : Velto.Shared
---@field BeginSample fun(name?: string)
---@field EndSample fun()
---@overload fun(): ProfilerSample
ProfilerSample = {}

---Small services of the device. Off Android each gives a fixed value or does nothing.
---@class PhoneUtility
---@field DeviceUDID fun(): string
---@field DeviceUDID fun(channel?: string): string?
---@field MUID fun(): string?
---@field CopyToSystem fun(text?: string)
---@field AlertDialog fun(title?: string, message?: string, yesname?: string, noname?: string, yes?: (fun()), no?: (fun()))
---@field FixAndroidOCrash fun(showLog: boolean): boolean
---@field NSLog fun(text?: string)
---@field GoComment fun()
---@field ThreeDSystemSound fun()
---@field IsVersionNewerThanTen fun(): boolean
---@field IsARKitWorldTrackingSessionSupported fun(): boolean
---@field IsARKitSessionSupported fun(): boolean
PhoneUtility = {}

---A social sign-in that this build lacks: requests do nothing, queries are fixed.
---@class FbAgent : Velto.ScriptBehaviour
---@field instance FbAgent # (static) (read only)
---@field FbLuaCallback fun(a: string?, b: string?)
---@field Init fun(self: FbAgent)
---@field Login fun(self: FbAgent)
---@field LoginWithLoginInfo fun(self: FbAgent)
---@field LogOut fun(self: FbAgent)
---@field APIGet fun(self: FbAgent, url?: string, callback?: (fun(a: string?)))
---@field CallLuaFunc fun(self: FbAgent, funcName?: string, paramStr?: string)
---@field IsInitComplete fun(self: FbAgent): boolean
---@field IsLoggedIn fun(self: FbAgent): boolean
FbAgent = {}

---The publisher's services. Results reach OskitAgentFunc(name, json), or wait in the cache until CheckCache.
---@class OskitAgent : Velto.ScriptBehaviour
---@field instance OskitAgent # (static) (read only)
---@field obj_name string # (static) (read only)
---@field TalkoAppId string # (read only)
---@field KjAppId string # (read only)
---@field OskitAgentFunc fun(a: string, b: string) # Gets every result but the groups' as (result name, JSON text).
---@field GroupFunc fun(a: string, b: boolean, c: string, d: string?) # Gets group results as (name, true, json) or (name, false, text, error code).
---@field androidRecordCallback fun(a: boolean)
---@field iosRecordCallback fun(a: boolean, b: boolean)
---@field shareRecordCallback fun(a: integer)
---@field Init fun(self: OskitAgent)
---@field ReInit fun(self: OskitAgent)
---@field CallLuaFunc fun(self: OskitAgent, funcName: string, paramStr?: string)
---@field DoDataCache fun(self: OskitAgent, data: string)
---@field CheckCache fun(self: OskitAgent) # Replays the results that came before OskitAgentFunc was set.
---@field ReportEvent fun(self: OskitAgent, eventName: string): boolean
---@field ReportEventWithDic fun(self: OskitAgent, eventName: string, eventParams?: table): boolean
---@field GSetEvent fun(self: OskitAgent, tag: integer, status: boolean, msg: string, authorize: boolean, finish: boolean)
---@field Login fun(self: OskitAgent, platform: integer) # Signs in; the answer comes as LoginCallBack.
---@field LoginWithLocalInfo fun(self: OskitAgent)
---@field QrCodeLogin fun(self: OskitAgent, platform: integer)
---@field Logout fun(self: OskitAgent)
---@field GetLoginRecord fun(self: OskitAgent)
---@field SwitchUser fun(self: OskitAgent, flag: boolean): boolean
---@field HBRefreshKJToken fun(self: OskitAgent)
---@field QueryTalkoMyInfo fun(self: OskitAgent): boolean # The answer comes as RelationCallback, as for the three below.
---@field QueryTalkoGameFriendsInfo fun(self: OskitAgent): boolean
---@field QueryKJMyInfo fun(self: OskitAgent): boolean
---@field QueryKJGameFriendsInfo fun(self: OskitAgent): boolean
---@field GetVersion fun(self: OskitAgent): string?
---@field GetChannelId fun(self: OskitAgent): string?
---@field GetRegisterChannelId fun(self: OskitAgent): string?
---@field IsPlatformInstalled fun(self: OskitAgent, platform: integer): boolean
---@field GetPf fun(self: OskitAgent): string?
---@field GetPfKey fun(self: OskitAgent): string?
---@field GetGuestID fun(self: OskitAgent): string
---@field ResetGuestID fun(self: OskitAgent)
---@field OpenOSKITLog fun(self: OskitAgent, enabled: boolean)
---@field GetLocationInfo fun(self: OskitAgent) # The answer comes as LocateCallback.
---@field GetNearbyInfo fun(self: OskitAgent) # The next nearby answer comes as NearbyCallback, once for each call waiting.
---@field CleanLocation fun(self: OskitAgent) # The next nearby answer comes as CleanLocationCallback, once for each call waiting.
---@field Test fun()
---@field SendToTalko fun(self: OskitAgent, scene: integer, title?: string, desc?: string, url?: string, imgFileName?: string) # Sends a quarter-size screenshot, saved under the file name, at the end of the frame.
---@field SendToTalkoEX fun(self: OskitAgent, scene: integer, title?: string, desc?: string, url?: string, imgFilePath?: string, picture?: Velto.Texture2D)
---@field SendTalkoWithPhoto fun(self: OskitAgent, scene: integer, imgFileName?: string)
---@field SendTalkoWithPhotoEX fun(self: OskitAgent, scene: integer, imgFilePath?: string, picture?: Velto.Texture2D)
---@field SendTalkoWithCard fun(self: OskitAgent, scene: integer, title?: string, desc?: string, url?: string, imgFileName?: string, jsonString?: string)
---@field AddTalkoFriend fun(self: OskitAgent, openID?: string, desc?: string, msg?: string)
---@field SendTalkoGameFriend fun(self: OskitAgent, act: integer, openid?: string, title?: string, desc?: string, previewText?: string, imgNetUrl?: string, targetUrl?: string, gameTag?: string, extInfo?: string): boolean
---@field OpenChattoDeeplink fun(self: OskitAgent, link?: string)
---@field SendToChatto fun(self: OskitAgent, title?: string, desc?: string, mediaTagName?: string, imgFileName?: string, messageExt?: string)
---@field SendToChattoEX fun(self: OskitAgent, title?: string, desc?: string, mediaTagName?: string, picture: Velto.Texture2D, messageExt?: string)
---@field SendToChattoWithPhoto fun(self: OskitAgent, scene: integer, mediaTagName?: string, imgFileName?: string, messageExt?: string, messageAction?: string)
---@field SendToChattoWithPhotoEX fun(self: OskitAgent, scene: integer, mediaTagName?: string, imgFilePath?: string, messageExt?: string, messageAction?: string, picture?: Velto.Texture2D)
---@field SendKJGameFriend fun(self: OskitAgent, openid?: string, title?: string, desc?: string, mediaId?: string, messageExt?: string, mediaTagName?: string, extInfo?: string): boolean
---@field CreateTalkoGroup fun(self: OskitAgent, guildId?: string, guildName?: string, zoneId?: string, roleId?: string, partition?: string, areaId?: string)
---@field QueryTalkoGroupInfo fun(self: OskitAgent, groupId?: string)
---@field JoinTalkoGroup fun(self: OskitAgent, guildId?: string, zoneId?: string, roleId?: string, partition?: string, areaId?: string, groupId?: string)
---@field UnbindTalkoGroup fun(self: OskitAgent, guildId?: string, guildName?: string, zoneId?: string, areaId?: string)
---@field BindExistTalkoGroup fun(self: OskitAgent, guildId?: string, playerName?: string, zoneId?: string, areaId?: string, groupId?: string, groupName?: string)
---@field GetGroupCode fun(self: OskitAgent, guildId?: string, zoneId?: string)
---@field QueryBindGuild fun(self: OskitAgent, groupId?: string, type: integer)
---@field GetTalkoGroupList fun(self: OskitAgent)
---@field RemindGuildLeader fun(self: OskitAgent, guildId?: string, roleId?: string, roleName?: string, zoneId?: string, leaderOpenId?: string, leaderZoneId?: string)
---@field QueryKJGroupInfo fun(self: OskitAgent, unionId?: string, openIdList?: string)
---@field CreateKJGroup fun(self: OskitAgent, unionId?: string, chatRoomName?: string, chatRoomNickName?: string)
---@field JoinKJGroup fun(self: OskitAgent, unionId?: string, chatRoomNickName?: string)
---@field QueryKJGroupStatus fun(self: OskitAgent, unionId?: string, statusType: integer)
---@field ShowNotice fun(self: OskitAgent, scene?: string)
---@field OpenUrl fun(self: OskitAgent, url?: string, screendir: integer)
---@field OpenFezaCenter fun(self: OskitAgent, param?: string): boolean
---@field AddLocalNotification fun(self: OskitAgent, date_ios?: string, date_android?: string, title?: string, body?: string, action?: string, badge: integer)
---@field ClearLocalNotifications fun(self: OskitAgent)
---@field CallPlatformMethod fun(self: OskitAgent, methodName: string, ...: any) # Calls a platform operation by name. An integer takes a number (rounded, halves to even), a whole decimal text, a flag or nil; texts take texts, flags flags, bytes a ByteArray, and enumerations and records only nil.
---@field CallPlatformMethodWithReturn fun(self: OskitAgent, methodName: string, ...: any): string # The same, with the result as text: "" for none, "True" or "False", decimal numbers, a record's text form.
---@field GSetUserName fun(self: OskitAgent, plat: integer, openid: string)
---@field GStart fun(self: OskitAgent, zoneId: string, tag: string, roomIp: string)
---@field GEnd fun(self: OskitAgent)
---@field ApmMarkLoadlevel fun(levelName: string)
---@field ApmMarkLoadlevelCompleted fun()
---@field ApmMarkLevelFin fun()
---@field ApmBeginTag fun(tagName: string)
---@field ApmEndTag fun()
---@field ApmSetVersionIden fun(version: string)
---@field ApmUpdateNetLatency fun(latency: integer)
---@field AndroidCheckRecordSDKFeature fun(callback?: (fun(a: boolean)))
---@field IOSCheckRecordSDKFeature fun(callback?: (fun(a: boolean, b: boolean)))
---@field CheckRecordSDK fun()
---@field RefreshRecordOSKITTicket fun(appid: string, openid: string, platform: integer, token: string)
---@field StartRecorder fun()
---@field StopRecorder fun()
---@field SetCurrentRecorderPosition fun(position: Velto.Vector2)
---@field IsRecording fun(): boolean
---@field ShowVideoListDialog fun()
---@field CloseVideoListDialog fun()
---@field SetVideoQuality fun(type: integer) # 1 is the high quality; any other number the low one.
---@field SetVideoShareCallback fun(callback?: (fun(a: integer)))
OskitAgent = {}

---Sign-in and push-token requests to the application's activity, on Android.
---@class Platform : Velto.ScriptBehaviour
---@field Instance Platform # (static) (read only) Always empty.
---@field talko_call_back fun(a: string?) # (static)
---@field kj_call_back fun(a: string?) # (static)
---@field zumi_call_back fun(a: string?) # (static)
---@field ReInit fun()
---@field KJLogin fun(callback?: (fun(a: string?)))
---@field AndroidAskForKJToken fun()
---@field TalkoLogin fun(callback?: (fun(a: string?)))
---@field AndroidAskForTalkoToken fun()
---@field AskForZumiToken fun(callback?: (fun(a: string?))) # The callback gets the push token in a later frame.
---@field RegZumiNotify fun(str_params?: string)
---@field CallAndroid fun(funcName: string, strParam?: string)
---@field GoComment fun()
---@field ThreeDSystemSound fun()
Platform = {}

---Boots the platform services; hands the signed-in player to voice chat.
---@class SdkManager : Velto.Shared
---@field Instance SdkManager # (static) (read only)
---@field Init fun(self: SdkManager)
---@field DoLogin fun(userName: string, pid: string, open_id: string)
---@field DoShowUserCenter fun()
---@overload fun(): SdkManager
SdkManager = {}

---A list of 32-bit integers, indexed from 0.
---@class ListInt : Velto.Shared
---@field Count integer # (read only)
---@field Capacity integer
---@field getItem fun(self: ListInt, index: integer): integer
---@field setItem fun(self: ListInt, index: integer, item: integer)
---@field Add fun(self: ListInt, item: integer)
---@field AddRange fun(self: ListInt, items: integer[])
---@field AddRange fun(self: ListInt, list: ListInt)
---@field Insert fun(self: ListInt, index: integer, item: integer)
---@field InsertRange fun(self: ListInt, index: integer, items: integer[])
---@field Remove fun(self: ListInt, item: integer): boolean
---@field RemoveAt fun(self: ListInt, index: integer)
---@field RemoveRange fun(self: ListInt, index: integer, count: integer)
---@field Clear fun(self: ListInt)
---@field Reverse fun(self: ListInt)
---@field Sort fun(self: ListInt)
---@field TrimExcess fun(self: ListInt)
---@field ToArray fun(self: ListInt): integer[]
---@field GetRange fun(self: ListInt, index: integer, count: integer): ListInt
---@field Contains fun(self: ListInt, item: integer): boolean
---@field IndexOf fun(self: ListInt, item: integer): integer
---@field LastIndexOf fun(self: ListInt, item: integer): integer
---@field Exists fun(self: ListInt, test?: (fun(a: integer): boolean)): boolean
---@field FindIndex fun(self: ListInt, test?: (fun(a: integer): boolean)): integer
---@field FindAll fun(self: ListInt, test?: (fun(a: integer): boolean)): ListInt
---@field RemoveAll fun(self: ListInt, test?: (fun(a: integer): boolean)): integer
---@field ForEach fun(self: ListInt, action?: (fun(a: integer)))
---@overload fun(): ListInt
---@overload fun(capacity: integer): ListInt
---@overload fun(items: integer[]): ListInt
ListInt = {}

---A dictionary from 32-bit integer to text, in the order of its keys.
---@class DictIntStr : Velto.Shared
---@field Count integer # (read only)
---@field Keys integer[] # (read only)
---@field Values string[] # (read only)
---@field Add fun(self: DictIntStr, key: integer, value: string)
---@field Clear fun(self: DictIntStr)
---@field ContainsKey fun(self: DictIntStr, key: integer): boolean
---@field ContainsValue fun(self: DictIntStr, value: string): boolean
---@field Remove fun(self: DictIntStr, key: integer): boolean
---@field TryGetValue fun(self: DictIntStr, key: integer): boolean, string?
---@field getItem fun(self: DictIntStr, key: integer): string
---@field setItem fun(self: DictIntStr, key: integer, value: string)
---@overload fun(): DictIntStr
DictIntStr = {}

---Text that is counted and cut in UTF-16 units, from 0.
---@class String : Velto.Shared
---@field Length integer # (read only)
---@field Empty string # (static) (read only)
---@field ToString fun(self: String): string
---@field getItem fun(self: String, index: integer): integer
---@field Substring fun(self: String, start: integer, length?: integer): string
---@field Insert fun(self: String, index: integer, text: string): string
---@field Remove fun(self: String, start: integer, length?: integer): string
---@field Split fun(self: String, separator: string): string[]
---@field Replace fun(self: String, from: string, to: string): string
---@field Trim fun(self: String): string
---@field TrimStart fun(self: String): string
---@field TrimEnd fun(self: String): string
---@field ToLower fun(self: String): string
---@field ToUpper fun(self: String): string
---@field PadLeft fun(self: String, width: integer, filler?: string): string
---@field PadRight fun(self: String, width: integer, filler?: string): string
---@field IndexOf fun(self: String, text: string, start?: integer): integer
---@field LastIndexOf fun(self: String, text: string): integer
---@field Contains fun(self: String, text: string): boolean
---@field StartsWith fun(self: String, text: string): boolean
---@field EndsWith fun(self: String, text: string): boolean
---@field Equals fun(self: String, text: string): boolean
---@field CompareTo fun(self: String, text: string): integer
---@field Compare fun(a: string, b: string, ignoreCase?: boolean): integer
---@field CompareOrdinal fun(a: string, b: string): integer
---@field IsNullOrEmpty fun(text?: string): boolean
---@field Format fun(format: string, ...: any): string
---@field Concat fun(...: any): string
---@field Join fun(separator: string, values: any[]): string
---@field Copy fun(text: string): string
---@field Intern fun(text: string): string
---@field IsInterned fun(text: string): string
---@overload fun(text: string): String
String = {}

---@class Velto.Shared

---@alias Velto.MovieControls integer

---@alias Velto.MovieScaling integer

---@alias HitReactInfo.HitReactCamShakeType integer

---@alias HitReactInfo.HitReactAniType integer

---@alias HitReactInfo.AirHitReactAniType integer

---@class DynamicPointLightInstance : Velto.ScriptBehaviour

---@alias HeroAttackCheckPointObject.AttackCheckType integer

---@alias HeroAttackCheckPointObject.AttackRangeType integer

---@alias InteractiveBattleCampType integer

---@alias InteractiveBattleTargetType integer

---@alias AttackRangeType integer

---@alias XEffectComponent.EffectEventType integer

---@class XEffectComponent.EffectAudioClip
---@field audioClip Velto.SceneObject

---@alias XEffectComponent.InterruptType integer

---@class XEffectComponent.EffectAdjustor
---@field scale number
---@field offsetPos Velto.Vector3

---@alias XEffectComponent.EffectFollowType integer

---@class CharacterMaterialModifierObject.MaterialElement
---@field PropertyName string
---@field PropertyType CharacterMaterialModifierObject.ePropertyType
---@field PropertyFloat number
---@field PropertyColor Velto.Color

---@class MaterialModifierObject.MatSingle : MaterialModifierObject.MatBase
---@field ParamFloat number

---@class MaterialModifierObject.MatColor : MaterialModifierObject.MatBase
---@field ParamColor Velto.Color

---@class MaterialModifierObject.MatVec : MaterialModifierObject.MatBase
---@field ParamVec Velto.Vector4

---A tween of the engine. Wrap it to control it.
---@class Velto.Tween : Velto.Shared

---@class Velto.ValueTween : Velto.Tween

---A tween of the small engine.
---@class nTinyTween.TweenBase : Velto.Shared

---@alias UICityButtonBorderColor integer

---@class UIButtonClickExComponent : PressShrinker

---@class UIButtonClickExGuideComponent : PressShrinker

---@class ScrollPool.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer

---@class EmbattleScrollComponent : Velto.ScriptBehaviour

---A wall's box.
---@class ExtraRectBox : Velto.Shared

---@class BoxConfigObject : Velto.DataAsset

---A box of the collision pass.
---@class RectBox

---@alias FlexibleHurtBox.eActiveType integer

---@class HeroAnimationsLinkConfigObject : Velto.DataAsset

---@alias XAudioComponent.AudioCategory integer

---@class BodyBoxConfigObject : Velto.DataAsset

---@alias XAudioComponent.VolumeLevel integer

---@alias CharacterMaterialModifierObject.ePropertyType integer

---@class MaterialModifierObject.MatBase : Velto.Shared
---@field PropertyName string

---@class PressShrinker : Velto.ScriptBehaviour
