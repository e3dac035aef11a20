// The calculation in the page's address. The C++ writes the query from the inputs and reads the
// inputs from a query; this layer only moves them between the address, the history and the
// fields. Each press of "Výpočet" with new inputs is one step of the browser's history, and an
// address with inputs fills them as written (as a paste would) and presses "Výpočet" itself.
const inputIds = ["Edit1", "Edit2", "Edit14"];
const spouseId = "CheckBox3";
const byId = (id) => document.getElementById(id);

// `calculate` runs the Calculate command on the fields; `clearResults` empties what it shows.
export function followAddress(calculator, { calculate, clearResults }) {
    const currentQuery = () => calculator.pageQuery(
        ...inputIds.map((id) => byId(id).value), byId(spouseId).checked);

    // Fills the fields an address names; an address without inputs brings back the page as
    // it opens, with the design's inputs and no results.
    function show(query) {
        const inputs = calculator.addressInputs(query);
        if (inputs === null) {
            for (const id of inputIds) byId(id).value = byId(id).defaultValue;
            byId(spouseId).checked = byId(spouseId).defaultChecked;
            clearResults();
            return false;
        }
        for (const id of inputIds) {
            if (inputs[id] !== undefined) byId(id).value = inputs[id];
        }
        if (inputs[spouseId] !== undefined) byId(spouseId).checked = inputs[spouseId];
        calculate();
        return true;
    }

    window.addEventListener("popstate", () => show(location.search));
    // A reload or a shared address shows its calculation; the address then reads as the page
    // writes it, with the names it does not know left out.
    if (show(location.search)) history.replaceState(null, "", currentQuery() + location.hash);

    return {
        // After a press of "Výpočet": a new step unless the address holds these inputs already.
        calculated() {
            const query = currentQuery();
            if (query !== location.search) history.pushState(null, "", query + location.hash);
        },
    };
}
