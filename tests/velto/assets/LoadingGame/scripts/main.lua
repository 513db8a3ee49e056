local test = require "test"

test.run(function()
  test.equal(Velto.Resources.Load("Banner").text, "Round one")
  test.equal(Velto.Resources.Load("banner", Velto.SceneObject), nil)

  local request = Velto.Resources.LoadAsync("props/crate", Velto.SceneObject)
  test.equal(request.asset, nil)
  coroutine.yield(request)
  Velto.Object.Instantiate(request.asset)
  assert(Velto.SceneObject.Find("Crate(Clone)/Lid"))

  coroutine.yield(Velto.SceneManager.LoadSceneAsync("harbour"))
  test.equal(Velto.SceneManager.activeSceneName, "Harbour")
  test.equal(Velto.SceneObject.Find("Crate(Clone)"), nil)
  test.equal(Velto.SceneObject.Find("Crate/Lid").transform.position.x, 5)
end)
