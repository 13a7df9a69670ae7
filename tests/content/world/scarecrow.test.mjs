// The scarecrow's script run against the stand-in world: however many scarecrows stand around a
// crop, it is helped at most once a minute and only after it grew by itself, never past ripe, and
// the world's edge or an unloaded chunk stops no help to the rest of the field.
// usage: node --import ./register.mjs scarecrow.test.mjs SCRIPT
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { Dimension, start, system } from "./server_stand_in.mjs";

const script = pathToFileURL(process.argv[2] ?? assert.fail("usage: scarecrow.test.mjs SCRIPT")).href;
const SCARECROW = "modcat_harvest:scarecrow";
const WHEAT = "minecraft:wheat";
const PERIOD = 1200; // a minute of ticks: the page's bound
const INTERVAL = 600; // the scarecrow's minecraft:tick

/** A field of wheat on farmland around the origin at height y, and scarecrows at the given places. */
function farm(dimension, y, scarecrows, size = 4) {
  for (let x = -size; x <= size; x++) {
    for (let z = -size; z <= size; z++) {
      dimension.put({ x, y: y - 1, z }, "minecraft:farmland");
      dimension.put({ x, y, z }, WHEAT, { growth: 0 });
    }
  }
  for (const place of scarecrows) dimension.put(place, SCARECROW);
}

/** Scarecrows in a ring of radius 3 around the origin: every one of them reaches its crop. */
const ring = (count, y) =>
  Array.from({ length: count }, (_, i) => ({
    x: Math.round(3 * Math.cos((2 * Math.PI * i) / count)),
    y,
    z: Math.round(3 * Math.sin((2 * Math.PI * i) / count)),
  }));

/**
 * Runs the world for the given ticks: each scarecrow ticks every INTERVAL at its own phase, and the
 * crops at `grows` grow a stage by themselves every `ownEvery` ticks. Returns the ticks at which the
 * script grew the crop at the origin.
 */
async function run({ scarecrows, ticks, ownEvery, grows = [{ x: 0, z: 0 }], y = 64, dimension = new Dimension() }) {
  const components = await start(script);
  const component = components.get(SCARECROW);
  assert.ok(component?.onTick, "the script registers the scarecrow's tick");
  farm(dimension, y, scarecrows);
  for (let tick = 1; tick <= ticks; tick++) {
    system.currentTick = tick;
    if (ownEvery && tick % ownEvery === 0) {
      for (const { x, z } of grows) {
        const growth = dimension.permutationAt({ x, y, z }).getState("growth");
        if (growth < 7) dimension.put({ x, y, z }, WHEAT, { growth: growth + 1 });
      }
    }
    scarecrows.forEach((place, i) => {
      if ((tick + i * 37) % INTERVAL === 0) component.onTick({ block: dimension.getBlock(place), dimension });
    });
  }
  return dimension.changes.filter(({ location }) => location.x === 0 && location.y === y && location.z === 0);
}

test("many scarecrows around one crop help it no more than once a minute, and no more than one does", async () => {
  const ticks = 20 * PERIOD;
  const many = await run({ scarecrows: ring(24, 64), ticks, ownEvery: 1500 });
  const one = await run({ scarecrows: ring(1, 64), ticks, ownEvery: 1500 });
  assert.ok(many.length > 0, "the scarecrows help the crop at all");
  for (let i = 1; i < many.length; i++) {
    assert.ok(many[i].tick - many[i - 1].tick >= PERIOD, `helped at ${many[i - 1].tick} and again at ${many[i].tick}`);
  }
  assert.ok(many.length <= one.length, `24 scarecrows helped ${many.length} times, one helped ${one.length}`);
});

test("a crop is helped only after it grew by itself, so it grows at most twice as fast", async () => {
  const ownEvery = 2000;
  const ticks = 6 * ownEvery + 10;
  const helps = await run({ scarecrows: ring(24, 64), ticks, ownEvery });
  const ownStages = Math.floor(ticks / ownEvery);
  assert.ok(helps.length >= 1 && helps.length <= ownStages, `${helps.length} helps for ${ownStages} stages of its own`);
});

test("a crop that does not grow by itself gets no help from any number of scarecrows", async () => {
  const helps = await run({ scarecrows: ring(24, 64), ticks: 20 * PERIOD, ownEvery: 0 });
  assert.deepEqual(helps, []);
});

test("no crop grows past ripe", async () => {
  const dimension = new Dimension();
  await run({ scarecrows: ring(24, 64), ticks: 40 * PERIOD, ownEvery: 900, dimension });
  for (const { permutation } of dimension.changes) assert.ok(permutation.getState("growth") <= 7);
  assert.equal(dimension.permutationAt({ x: 0, y: 64, z: 0 }).getState("growth"), 7);
});

test("at the world's top and bottom, and beside an unloaded chunk, the rest of the field is still helped", async () => {
  for (const y of [319, -64]) {
    const dimension = new Dimension();
    dimension.unload(-1, -1); // the field's corner west and north of the origin
    const helps = await run({ scarecrows: ring(4, y), ticks: 10 * PERIOD, ownEvery: 1500, y, dimension });
    assert.ok(helps.length > 0, `the crop at height ${y} is helped`);
  }
});
