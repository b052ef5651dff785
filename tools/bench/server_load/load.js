// Measures vendaro-server beside the bare npm relay, on loopback and at one fixed rate of chat.
// Usage: node load.js PATH-TO-VENDARO-SERVER
'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Worker } = require('node:worker_threads');

const warmUpSeconds = 2;
const roundSeconds = 10; // one heartbeat from every player, whose cost is counted in
const rounds = 3;

const median = values => values.toSorted((a, b) => a - b)[values.length >> 1];

/// The CPU time of all the process's threads, in microseconds.
function cpuTime(pid) {
    return fs.readdirSync(`/proc/${pid}/task`)
        .map(task => parseInt(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8')) / 1000)
        .reduce((sum, time) => sum + time);
}

function residentKiB(pid) {
    return Number(fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s*(\d+)/)[1]);
}

/// Starts a server and fills it with players.
async function start({ label, command, players }) {
    const server = spawn(command[0], command.slice(1), { stdio: ['ignore', 'pipe', 'inherit'] });
    process.once('exit', () => server.kill());
    const url = String(await once(server.stdout, 'data')).match(/http:\S+/)[0];
    const idleKiB = residentKiB(server.pid);
    const crowd = new Worker(`${__dirname}/crowd.js`, { workerData: { url, players } });
    await once(crowd, 'message');
    return { label, players, server, idleKiB, crowd };
}

async function chat({ players, server, idleKiB, crowd }, seconds) {
    const before = cpuTime(server.pid);
    crowd.postMessage(seconds);
    const [lines] = await once(crowd, 'message');
    return { cpu: (cpuTime(server.pid) - before) / lines,
             memory: (residentKiB(server.pid) - idleKiB) / players };
}

/// The medians of each setup. They run at the same time, so that other work disturbs them alike.
async function compare(...setups) {
    const runs = await Promise.all(setups.map(start));
    const round = seconds => Promise.all(runs.map(run => chat(run, seconds)));
    await round(warmUpSeconds);
    const results = [];
    while (results.length < rounds)
        results.push(await round(roundSeconds));

    return Promise.all(runs.map(async ({ label, players, server, crowd }, index) => {
        await crowd.terminate();
        server.kill();
        await once(server, 'exit');
        const cpu = results.map(result => result[index].cpu);
        console.error(`${label}, ${players} players: ${cpu.map(us => us.toFixed(1)).join(', ')} us`);
        return { cpu: median(cpu), memory: median(results.map(result => result[index].memory)) };
    }));
}

function report(figure, value, reference, unit, target) {
    const ratio = value / reference;
    console.log(`${figure}: ${value.toFixed(1)} ${unit} against ${reference.toFixed(1)} ${unit}, ` +
                `ratio ${ratio.toFixed(2)} (target ${target}: ${ratio <= target ? 'met' : 'MISSED'})`);
}

async function main(program) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vendaro-bench-'));
    process.once('exit', () => fs.rmSync(scratch, { recursive: true }));
    // The long turn time keeps the games from ending while their players only chat.
    const ours = players => ({
        label: 'vendaro-server', players,
        command: [program, '--port', '0', '--turn-time', '3600000', '--new-profiles', '100000',
                  '--data-dir', `${scratch}/${players}`] });
    const npm = players => ({
        label: 'npm relay', players, command: [process.execPath, `${__dirname}/relay.js`] });

    const [server, relay] = await compare(ours(4000), npm(4000));
    report('server CPU per chat line, against the npm relay', server.cpu, relay.cpu, 'us', 0.5);
    report('server memory per player, against the npm relay', server.memory, relay.memory, 'KiB', 0.6);

    const [many, few] = await compare(ours(10000), ours(1000));
    report('server CPU per request, 10,000 players against 1,000', many.cpu, few.cpu, 'us', 1.3);
}

main(process.argv[2]);
