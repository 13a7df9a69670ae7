// Loaded with `node --import` before a script's test: makes the scripts' import of the game's API
// find the stand-in of it, as the game would hand them its own.
import { register } from "node:module";

register("./resolve.mjs", import.meta.url);
