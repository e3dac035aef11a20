// The JavaScript linter's rules for every .js and .mjs of the repository (scripts/lint passes
// their names from the repository's root): the recommended rules, plus the few that keep the
// code as it is written here. The page's files run in the browser as modules, the rest in node.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["**/*.js", "**/*.mjs"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "module",
            globals: globals.node,
        },
        linterOptions: { reportUnusedDisableDirectives: "error" },
        rules: {
            eqeqeq: "error",
            "no-var": "error",
            "prefer-const": "error",
            "no-unused-vars": ["error", { args: "after-used", caughtErrors: "none" }],
        },
    },
    {
        files: ["web/site/**/*.js"],
        languageOptions: { globals: globals.browser },
    },
    // The tests and tools hand functions to Playwright that run inside the page.
    {
        files: ["web/tests/**", "web/bench/**", "web/tools/**"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
