// The module-resolution hook that register.mjs installs: the game's API is the stand-in beside it.
const standIn = new URL("./server_stand_in.mjs", import.meta.url).href;

export async function resolve(specifier, context, nextResolve) {
  if (specifier === "@minecraft/server") return { url: standIn, shortCircuit: true };
  return nextResolve(specifier, context);
}
