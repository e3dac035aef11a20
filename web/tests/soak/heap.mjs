// When the page's JavaScript heap grows without bound, from readings taken after a full garbage
// collection (so each one is what the page still holds, not garbage waiting for the collector).
// The page keeps a bounded state: eleven figures, three inputs, one panel text, the error box's
// queue. What it holds may swing by the longest text last put into a field (a few megabytes at
// most), never by more than GROWTH_LIMIT over the whole walk.
export const GROWTH_LIMIT = 16 * 1048576;
// A slower leak shows as a live set that rises in every quarter of the walk after its warm-up.
export const TREND_LIMIT = 4 * 1048576;
const WARM_UP_SHARE = 0.2;
const MB = (bytes) => (bytes / 1048576).toFixed(1);

// Returns why the readings (bytes, in order) show growth, or "" when they do not.
export function heapVerdict(readings) {
    if (readings.length < 2) return "";
    const first = readings[0];
    const last = readings[readings.length - 1];
    if (last - first > GROWTH_LIMIT) {
        return `the JavaScript heap grew from ${MB(first)} MB to ${MB(last)} MB, ` +
            `more than ${MB(GROWTH_LIMIT)} MB`;
    }
    const after = readings.slice(Math.floor(readings.length * WARM_UP_SHARE));
    if (after.length < 8) return "";
    const quarter = Math.floor(after.length / 4);
    const lows = [0, 1, 2, 3].map((i) => Math.min(...after.slice(i * quarter, (i + 1) * quarter)));
    const rising = lows.every((low, i) => i === 0 || low > lows[i - 1]);
    if (rising && lows[3] - lows[0] > TREND_LIMIT) {
        return `the JavaScript heap keeps growing: lowest per quarter ${lows.map(MB).join(", ")} MB`;
    }
    return "";
}
