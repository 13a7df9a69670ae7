// The lanterns' script run against the stand-in world: a lantern at the world's top or bottom or
// beside an unloaded chunk ticks without an error, one whose support goes drops as an item (also at
// once when a player breaks the support), and one lights at dusk, runs down at sunrise with its
// chime, and stays lit by day under cover.
// usage: node --import ./register.mjs clockwork.test.mjs SCRIPT
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { Dimension, TimeOfDay, start, system, world } from "./server_stand_in.mjs";

const script = pathToFileURL(process.argv[2] ?? assert.fail("usage: clockwork.test.mjs SCRIPT")).href;
const LANTERN = "modcat_clockwork:warm_lantern";
const STONE = "minecraft:stone";

/** Starts the script and returns a tick of the lantern at a location, as the game runs it. */
async function clockwork(dimension) {
  const component = (await start(script)).get("modcat_clockwork:clockwork");
  assert.ok(component?.onTick, "the script registers the lantern's tick");
  return (location) => component.onTick({ block: dimension.getBlock(location), dimension });
}

const lantern = (dimension, location, face, wound = false) =>
  dimension.put(location, LANTERN, { "minecraft:block_face": face, "modcat_clockwork:wound": wound });
const typeAt = (dimension, location) => dimension.permutationAt(location).type;

test("a lantern at the world's top, at its bottom and beside an unloaded chunk ticks without an error", async () => {
  const dimension = new Dimension();
  const top = { x: 0, y: 319, z: 0 };
  const bottom = { x: 4, y: -64, z: 4 };
  const edge = { x: 15, y: 70, z: 15 }; // chunk (0, 0); its neighbours east and south are not loaded
  dimension.put({ x: 0, y: 318, z: 0 }, STONE);
  lantern(dimension, top, "up", true);
  lantern(dimension, bottom, "up", true); // its support would lie below the world
  dimension.put({ x: 15, y: 69, z: 15 }, STONE);
  dimension.put({ x: 15, y: 70, z: 14 }, "minecraft:noteblock");
  lantern(dimension, edge, "up", true);
  dimension.unload(1, 0);
  dimension.unload(0, 1);
  dimension.unload(1, 1);
  const tick = await clockwork(dimension);
  world.timeOfDay = TimeOfDay.Sunrise; // the lanterns run down, and look for a note block beside them
  for (const location of [top, bottom, edge]) {
    assert.doesNotThrow(() => tick(location));
    assert.equal(typeAt(dimension, location), LANTERN, "a support that cannot be looked at is taken to be there");
    assert.equal(dimension.permutationAt(location).getState("modcat_clockwork:wound"), false);
  }
  assert.deepEqual(dimension.sounds.map(({ id, location }) => [id, location]), [["note.chime", { x: 15.5, y: 70.5, z: 15.5 }]]);
});

test("a lantern drops as an item when the block it was placed against goes, and only that block", async () => {
  const cases = [
    { face: "up", support: { x: 0, y: 63, z: 0 } },
    { face: "down", support: { x: 0, y: 65, z: 0 } },
    { face: "south", support: { x: 0, y: 64, z: -1 } },
    { face: "north", support: { x: 0, y: 64, z: 1 } },
    { face: "east", support: { x: -1, y: 64, z: 0 } },
    { face: "west", support: { x: 1, y: 64, z: 0 } },
  ];
  const place = { x: 0, y: 64, z: 0 };
  for (const { face, support } of cases) {
    const dimension = new Dimension();
    for (const { support: other } of cases) dimension.put(other, STONE);
    lantern(dimension, place, face);
    const tick = await clockwork(dimension);
    tick(place);
    assert.equal(typeAt(dimension, place), LANTERN, `placed on ${face}, it stays while its support stands`);
    for (const { support: other } of cases) if (other !== support) dimension.put(other, "minecraft:air");
    tick(place);
    assert.equal(typeAt(dimension, place), LANTERN, `placed on ${face}, other blocks going leave it`);
    dimension.put(support, "minecraft:water");
    tick(place);
    assert.equal(typeAt(dimension, place), "minecraft:air", `placed on ${face}, it goes with its support`);
    assert.deepEqual(dimension.items.map(({ typeId, amount }) => [typeId, amount]), [[LANTERN, 1]]);
  }
});

test("a player breaking the support drops the lantern at once", async () => {
  const dimension = new Dimension();
  const place = { x: 3, y: 40, z: 3 };
  const support = { x: 3, y: 41, z: 3 };
  dimension.put(support, STONE);
  lantern(dimension, place, "down");
  await clockwork(dimension);
  dimension.put(support, "minecraft:air");
  world.afterEvents.playerBreakBlock.fire({ block: dimension.getBlock(support), dimension });
  assert.equal(typeAt(dimension, place), "minecraft:air");
  assert.equal(dimension.items.length, 1);
});

test("a lantern lights at dusk and runs down at sunrise in the open, and stays lit by day under cover", async () => {
  const dimension = new Dimension();
  const open = { x: 0, y: 64, z: 0 };
  const cave = { x: 8, y: 20, z: 8 };
  dimension.put({ x: 0, y: 63, z: 0 }, STONE);
  lantern(dimension, open, "up");
  dimension.put({ x: 8, y: 19, z: 8 }, STONE);
  dimension.put({ x: 8, y: 60, z: 8 }, STONE); // the rock over the cave
  lantern(dimension, cave, "up");
  const tick = await clockwork(dimension);
  const wound = (location) => dimension.permutationAt(location).getState("modcat_clockwork:wound");
  const times = [
    [TimeOfDay.Noon, false, true],
    [TimeOfDay.Sunset, true, true],
    [TimeOfDay.Midnight, true, true],
    [TimeOfDay.Sunrise, false, true],
  ];
  for (const [time, inTheOpen, inTheCave] of times) {
    world.timeOfDay = time;
    system.currentTick += 20;
    tick(open);
    tick(cave);
    assert.equal(wound(open), inTheOpen, `in the open at ${time}`);
    assert.equal(wound(cave), inTheCave, `in the cave at ${time}`);
  }
});
