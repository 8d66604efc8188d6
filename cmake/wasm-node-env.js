// getenv reads emscripten's ENV, which under node starts without node's environment.
if (typeof process === "object" && process.env)
    Module.preRun = [].concat(Module.preRun || [], () => Object.assign(ENV, process.env));
