local test = require "test"

test.run(function()
  local hero = Velto.SceneObject("Hero")
  local hand = Velto.SceneObject("Hand", hero.transform)
  hand.transform.localPosition = Vector3(1, 0, 0)

  local twin = Velto.Object.Instantiate(hero)
  twin.transform.position = Vector3(10, 0, 0)
  Velto.Object.Destroy(hero)

  local before = Velto.Time.time
  coroutine.yield(Velto.WaitForSeconds(0.5))
  assert(Velto.Time.time - before > 0.49)
  test.equal(Velto.SceneObject.Find("Hero"), nil)
  test.equal(Velto.SceneObject.Find("Hero(Clone)/Hand").transform.position.x, 11)
end)
