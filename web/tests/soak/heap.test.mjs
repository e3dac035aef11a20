// The page's soak judges its heap readings: noise and a settled live set pass, growth fails.
import { test } from "node:test";
import assert from "node:assert/strict";
import { GROWTH_LIMIT, TREND_LIMIT, heapVerdict } from "./heap.mjs";

const MB = 1048576;
const steps = (count, from, by) => Array.from({ length: count }, (_, i) => from + i * by);

// [what, readings in bytes, whether they show growth]
const Cases = [
    ["no reading", [], false],
    ["one reading", [3 * MB], false],
    ["a flat live set", Array(40).fill(3 * MB), false],
    ["noise around a flat live set", steps(40, 3 * MB, 0).map((b, i) => b + (i % 3) * MB), false],
    ["one jump that stays below the limit", [3 * MB, ...Array(39).fill(3 * MB + GROWTH_LIMIT - 1)], false],
    ["an end above the limit", [3 * MB, 4 * MB, 3 * MB + GROWTH_LIMIT + 1], true],
    ["a steady climb past the trend limit", steps(40, 3 * MB, (TREND_LIMIT * 1.5) / 32), true],
    ["a steady climb below the trend limit", steps(40, 3 * MB, (TREND_LIMIT * 0.5) / 32), false],
    ["a climb in the warm-up only", [...steps(8, 3 * MB, MB), ...Array(32).fill(11 * MB)], false],
    ["a climb that falls back in the last quarter", [...steps(30, 3 * MB, MB / 4), ...Array(10).fill(3 * MB)], false],
];

for (const [what, readings, grows] of Cases) {
    test(`${what} ${grows ? "shows" : "does not show"} growth`, () => {
        assert.equal(heapVerdict(readings) !== "", grows, heapVerdict(readings));
    });
}
